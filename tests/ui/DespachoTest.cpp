#include "ui/Despacho.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Apoyo.h"
#include "engine/Textos.h"
#include "ui/Ayuda.h"
#include "ui/Fuentes.h"
#include "ui/Medidas.h"

namespace olvenca::ui {
namespace {

TEST(Despacho, OpensTheRealBoxWithItsTitleTextAndIconAndEscClosesIt) {
    struct Caso {
        EstiloMensaje estilo;
        QMessageBox::Icon icono;
    };
    for (const Caso caso : {Caso{EstiloMensaje::MbOk, QMessageBox::NoIcon},
                            Caso{EstiloMensaje::MbIconError, QMessageBox::Critical},
                            Caso{EstiloMensaje::MbIconWarning, QMessageBox::Warning},
                            Caso{EstiloMensaje::MbIconInformation, QMessageBox::Information}}) {
        Despacho despacho([] {});
        bool visto = false;
        QTimer::singleShot(20, [&] {
            auto* cuadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(cuadro, nullptr);
            visto = true;
            EXPECT_EQ(cuadro->windowTitle(), QStringLiteral("La máquina te habla"));
            EXPECT_EQ(cuadro->text(), QStringLiteral("y encima te lo hundí"));
            EXPECT_EQ(cuadro->icon(), caso.icono);
            EXPECT_EQ(cuadro->buttons().size(), 1);
            EXPECT_EQ(cuadro->windowModality(), Qt::ApplicationModal);
            EXPECT_TRUE(despacho.CuadroAbierto());
            QTest::keyClick(cuadro, Qt::Key_Escape);
        });
        despacho.CuadroMensaje("y encima te lo hundí", caso.estilo, "La máquina te habla");
        EXPECT_TRUE(visto);
        EXPECT_FALSE(despacho.CuadroAbierto());
    }
}

TEST(Despacho, TheOneButtonReadsAceptarWhateverTheLanguageAndEveryAnswerClosesTheBox) {
    // Without its own caption the button read "OK", or whatever Qt's
    // translation for the user's language made of it.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    prueba::TraduccionExtrana traduccion;
    QCoreApplication::installTranslator(&traduccion);
    const struct {
        const char* como;
        std::function<void(QMessageBox&)> contestar;
    } casos[] = {
        {"Esc", [](QMessageBox& c) { QTest::keyClick(&c, Qt::Key_Escape); }},
        {"Enter", [](QMessageBox& c) { QTest::keyClick(&c, Qt::Key_Return); }},
        {"Aceptar",
         [](QMessageBox& c) { QTest::mouseClick(c.button(QMessageBox::Ok), Qt::LeftButton); }},
        {"close box", [](QMessageBox& c) { c.close(); }},
    };
    for (const auto& caso : casos) {
        Despacho despacho([] {});
        QStringList botones;
        QTimer::singleShot(10, [&] {
            auto* cuadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(cuadro, nullptr);
            for (QAbstractButton* boton : cuadro->buttons()) {
                botones << boton->text();
            }
            caso.contestar(*cuadro);
        });
        // A box that stays open fails the test instead of hanging it.
        QTimer vigia;
        vigia.setSingleShot(true);
        QObject::connect(&vigia, &QTimer::timeout, [] {
            if (QWidget* cuadro = QApplication::activeModalWidget()) {
                cuadro->hide();
            }
        });
        vigia.start(2000);
        despacho.CuadroMensaje("Te dí", EstiloMensaje::MbIconWarning, "La máquina dice:");
        EXPECT_EQ(botones, QStringList{QStringLiteral("Aceptar")}) << caso.como;
        EXPECT_FALSE(despacho.CuadroAbierto()) << caso.como;
    }
    QCoreApplication::removeTranslator(&traduccion);
    QLocale::setDefault(antes);
}

TEST(Despacho, EveryTitleOfTheGameFitsBesideTheTitleBarsIconAndButtons) {
    // Sized to its text alone, a box of a short text was 176 px wide and the
    // window manager cut its title ("Olv… ca", "La… la").
    std::vector<std::string_view> titulos{textos::kTituloOlvenca,          textos::kTituloLeDiste,
                                          textos::kTituloLaMaquinaTeHabla, textos::kTituloHasGanado,
                                          textos::kTituloLaMaquinaDice,    textos::kTituloLoser,
                                          textos::kTituloComputadora};
    for (const auto* cuadros : {&CuadrosDeAyuda(), &CuadrosDeEvolucion()}) {
        for (const CuadroFijo& cuadro : *cuadros) {
            titulos.push_back(cuadro.titulo);
        }
    }
    // The program's own small font for its windows says nothing of the window
    // manager's title font.
    const QFont antes = QApplication::font();
    QApplication::setFont(Fuente(fuentes::kDialogo, fuentes::kPuntosDialogo));
    QFont fuente = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    fuente.setBold(true);  // as wide as a window manager that draws titles bold needs
    const int barra = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The icon and three buttons, each as wide as the bar is high, and the gaps.
    const int decoracion = 5 * barra;
    Despacho despacho([] {});
    prueba::Cerrador cerrador;
    int ancho = 0;
    cerrador.antesDeCerrar = [&](QMessageBox& cuadro) { ancho = cuadro.width(); };
    for (const std::string_view titulo : titulos) {
        ancho = 0;
        despacho.CuadroMensaje("Te dí", EstiloMensaje::MbOk, titulo);
        const QString texto =
            QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size()));
        EXPECT_GE(ancho, QFontMetrics(fuente).horizontalAdvance(texto) + decoracion)
            << texto.toStdString();
    }
    EXPECT_EQ(cerrador.vistos.size(), titulos.size());
    QApplication::setFont(antes);
}

// A style that puts icons on the standard buttons of dialogs, as Qt's generic
// Unix theme does.
class IconosEnBotones final : public QProxyStyle {
  public:
    IconosEnBotones() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                  QStyleHintReturn* devuelto) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, opcion, widget, devuelto);
    }
};

TEST(Despacho, TheButtonShowsNoIconWhereTheStylePutsOneOnDialogButtons) {
    const QString estilo = QApplication::style()->name();
    QApplication::setStyle(new IconosEnBotones);
    Despacho despacho([] {});
    prueba::Cerrador cerrador;
    bool conIcono = true;
    cerrador.antesDeCerrar = [&](QMessageBox& cuadro) {
        conIcono = !cuadro.button(QMessageBox::Ok)->icon().isNull();
    };
    despacho.CuadroMensaje("Le diste a mi barco", EstiloMensaje::MbOk, "La maquina te habla");
    // A plain box of that style shows one, so the case is real.
    QMessageBox comun(QMessageBox::NoIcon, "titulo", "texto", QMessageBox::Ok);
    const bool comunConIcono = !comun.button(QMessageBox::Ok)->icon().isNull();
    QApplication::setStyle(estilo);
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    EXPECT_FALSE(conIcono);
    EXPECT_TRUE(comunConIcono);
}

TEST(Despacho, TicksWaitForBoxesAndOperationsButTheUserDoesNot) {
    Despacho despacho([] {});
    int ticks = 0;
    int clics = 0;
    const auto tick = [&] { ++ticks; };
    despacho.Reloj(tick);
    EXPECT_EQ(ticks, 1);

    // Inside a running operation: a tick is skipped, a click runs.
    despacho.Usuario([&] {
        despacho.Reloj(tick);
        despacho.Usuario([&] { ++clics; });
    });
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clics, 1);

    // While a box is open, even one opened outside any operation.
    prueba::Cerrador cerrador;
    cerrador.antesDeCerrar = [&](QMessageBox&) { despacho.Reloj(tick); };
    despacho.CuadroMensaje("texto", EstiloMensaje::MbOk, "titulo");
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(despacho.Ejecutadas(), 3);  // the first tick and both clicks
}

// Regression: an operation that threw left the count of running operations
// up, and every later tick was skipped.
TEST(Despacho, AnOperationThatThrowsStillLetsTheNextTickRun) {
    for (const bool delUsuario : {true, false}) {
        Despacho despacho([] {});
        const auto falla = [] { throw std::runtime_error("falla"); };
        if (delUsuario) {
            EXPECT_THROW(despacho.Usuario(falla), std::runtime_error);
        } else {
            EXPECT_THROW(despacho.Reloj(falla), std::runtime_error);
        }
        int ticks = 0;
        despacho.Reloj([&] { ++ticks; });
        EXPECT_EQ(ticks, 1) << (delUsuario ? "after a click" : "after a tick");
        // The one that threw ran; a skipped tick would not count.
        EXPECT_EQ(despacho.Ejecutadas(), 2);
    }
}

TEST(Despacho, FinProgramaInsideABoxClosesItHidesEveryWindowAndRunsNothingMore) {
    int finesDeBucle = 0;
    Despacho despacho([&] { ++finesDeBucle; });
    QWidget ventana;
    QWidget otra;  // another top-level window, as the About window is
    ventana.show();
    otra.show();
    prueba::Cerrador cerrador;
    cerrador.antesDeCerrar = [&](QMessageBox& cuadro) {
        despacho.FinPrograma();
        EXPECT_FALSE(cuadro.isVisible());
    };
    despacho.CuadroMensaje("texto", EstiloMensaje::MbOk, "titulo");

    EXPECT_TRUE(despacho.Terminado());
    EXPECT_EQ(finesDeBucle, 1);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(otra.isVisible());
    bool corrio = false;
    despacho.Usuario([&] { corrio = true; });
    despacho.Reloj([&] { corrio = true; });
    EXPECT_FALSE(corrio);
    // No box opens any more, and pumping delivers nothing.
    despacho.CuadroMensaje("otro", EstiloMensaje::MbOk, "titulo");
    EXPECT_EQ(cerrador.vistos.size(), 1U);
    QTimer::singleShot(0, [&] { corrio = true; });
    despacho.ProcesarEventos();
    EXPECT_FALSE(corrio);
    QCoreApplication::processEvents();  // leaves no event behind for the next test
}

}  // namespace
}  // namespace olvenca::ui

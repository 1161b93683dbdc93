// What the game window tells a screen reader beyond its controls: the
// announcements of what happens, the keys that read a row, a column or the two
// lines again, and the summaries they read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <utility>

#include "Apoyo.h"
#include "ui/Anuncio.h"
#include "ui/Resumen.h"

namespace olvenca::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(Resumen, ALineTellsWhatEachCellShowsGroupedAndTheRest) {
    const QString n = QStringLiteral("Sin disparar");
    const QString a = QStringLiteral("Agua, muestra .");
    const QString x = QStringLiteral("Tocado, muestra X");
    const struct {
        std::array<QString, kLado> celdas;
        const char* resumen;
    } casos[] = {
        {{n, n, n, n, n, n, n, n, n, n}, "Fila 3: todo sin disparar"},
        {{n, a, n, n, a, n, x, n, n, n},
         "Fila 3: agua en 1 y 4; tocado en 6; el resto sin disparar"},
        {{x, a, a, a, a, a, a, a, a, x},
         "Fila 3: tocado en 0 y 9; agua en 1, 2, 3, 4, 5, 6, 7 y 8"},
        // What the player's own grid and "Ver tamaño" show: the text, blank-free.
        {{n, QStringLiteral("Sin disparar, muestra 3"), QStringLiteral("Sin disparar, muestra 3"),
          QStringLiteral("Sin disparar, muestra 3"), n, QStringLiteral("Tocado, muestra H 2"),
          QStringLiteral("Tocado, muestra 4"), n, n, n},
         "Fila 3: sin disparar, muestra 3 en 1, 2 y 3; tocado, muestra H 2 en 5; tocado, "
         "muestra 4 en 6; el resto sin disparar"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ResumenDeLinea(QStringLiteral("Fila 3"), caso.celdas).toStdString(),
                  caso.resumen);
    }
}

TEST(Resumen, TheStatusLinesNameEachLineAndSayWhenOneIsEmpty) {
    EXPECT_EQ(
        LineasDeEstado(QStringLiteral("Tu turno"), QStringLiteral("Mi tiro es: 3,7. Le erré")),
        QStringLiteral("Línea de estado: Tu turno. Línea de mensajes: Mi tiro es: 3,7. Le "
                       "erré"));
    EXPECT_EQ(LineasDeEstado({}, QStringLiteral(" ")),
              QStringLiteral("Línea de estado vacía. Línea de mensajes vacía"));
}

class LectorTest : public prueba::VentanaGrabada {
  protected:
    LectorTest() {
        auto* anuncio = form1.findChild<Anuncio*>(QStringLiteral("anuncio"));
        EXPECT_NE(anuncio, nullptr);
        QObject::connect(anuncio, &Anuncio::anunciado,
                         [this](const QString& texto) { anunciados.push_back(texto); });
    }

    // The texts announced since the last call, once the event loop has turned.
    std::vector<QString> Anuncios() {
        QCoreApplication::processEvents();
        return std::exchange(anunciados, {});
    }
    void EnCelda(const char* nombre) {
        form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
        Buscar(nombre)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), Buscar(nombre));
        Anuncios();
    }
    static void Pulsar(Qt::Key tecla) { QTest::keyClick(QApplication::focusWidget(), tecla); }

    std::vector<QString> anunciados;
};

TEST_F(LectorTest, LineChangesOfOneTurnGoOutAsOneSentenceAndTheSameTextNotAgain) {
    form1.PonerEstado("Mi turno");
    form1.PonerMensaje("Mi tiro es: ");
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Mi turno. Mi tiro es:")));
    // A line that changes twice in one turn tells its last text.
    form1.PonerEstado("Mi turno");
    form1.PonerMensaje("Mi tiro es: 3,7");
    form1.PonerMensaje("Mi tiro es: 3,7. Le erré");
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Mi tiro es: 3,7. Le erré.")));
    form1.PonerMensaje("Mi tiro es: 3,7. Le erré");
    form1.PonerMensaje({});  // an empty line says nothing
    EXPECT_THAT(Anuncios(), IsEmpty());
}

// The box's own speech would cut off an announcement that came after it.
TEST_F(LectorTest, AShotsLineIsAnnouncedBeforeItsBoxShows) {
    // What was announced by the time a window other than the game window shows.
    struct AlMostrarse : QObject {
        const QWidget& juego;
        const std::vector<QString>& hastaAhora;
        std::vector<std::vector<QString>> anunciados;
        AlMostrarse(const QWidget& juego, const std::vector<QString>& hastaAhora)
            : juego(juego), hastaAhora(hastaAhora) {}
        bool eventFilter(QObject* objeto, QEvent* evento) override {
            if (evento->type() == QEvent::Show && objeto->isWidgetType() &&
                static_cast<QWidget*>(objeto)->isWindow() && objeto != &juego) {
                anunciados.push_back(hastaAhora);
            }
            return false;
        }
    } alMostrarse(form1, anunciados);
    qApp->installEventFilter(&alMostrarse);
    prueba::Cerrador cerrador;
    juego->alLlamar = [&](const std::string& llamada) {
        if (llamada == "Disparar(37)") {
            form1.PonerMensaje("Tu tiro es: 3,7");
            form1.Avisar("Le diste a mi barco", EstiloMensaje::MbOk, "La maquina te habla");
        }
    };
    EnCelda("Label1(37)");
    Pulsar(Qt::Key_Space);
    qApp->removeEventFilter(&alMostrarse);
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    ASSERT_EQ(alMostrarse.anunciados.size(), 1U);
    EXPECT_THAT(alMostrarse.anunciados[0], ElementsAre(QStringLiteral("Tu tiro es: 3,7.")));
}

TEST_F(LectorTest, TheCellUnderTheCursorAnnouncesItsChangeAndNoOtherCellDoes) {
    EnCelda("Label1(37)");
    form1.PonerCelda(Grilla::Maquina, 37, ".", ColorCelda::Azul);
    form1.PonerCelda(Grilla::Maquina, 38, "X", ColorCelda::Rojo);  // not under the cursor
    form1.PonerCelda(Grilla::Jugador, 37, " 3", ColorCelda::Inicial);
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Agua, muestra .")));
    form1.PonerCelda(Grilla::Maquina, 37, ".", ColorCelda::Azul);  // no change
    EXPECT_THAT(Anuncios(), IsEmpty());
    // Right after a box the focus coming back tells the new state: once is enough.
    {
        prueba::Cerrador cerrador;
        form1.Avisar("Le diste a mi barco", EstiloMensaje::MbOk, "La maquina te habla");
    }
    form1.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo);
    EXPECT_THAT(Anuncios(), IsEmpty());
    form1.PonerCelda(Grilla::Maquina, 37, ".", ColorCelda::Azul);  // later on, told again
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Agua, muestra .")));
}

TEST_F(LectorTest, FReadsTheRowCTheColumnAndETheLinesWhatTheScreenShowsOnly) {
    form1.PonerCelda(Grilla::Maquina, 31, ".", ColorCelda::Azul);
    form1.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo);
    form1.PonerCelda(Grilla::Maquina, 97, ".", ColorCelda::Azul);
    form1.PonerEstado("Tu turno");
    form1.PonerClave(true);  // Text1 shows: no key of a grid reaches it
    EnCelda("Label1(37)");
    Pulsar(Qt::Key_F);
    Pulsar(Qt::Key_C);
    Pulsar(Qt::Key_E);
    EXPECT_THAT(
        Anuncios(),
        ElementsAre(QStringLiteral("Fila 3: agua en 1; tocado en 7; el resto sin disparar."),
                    QStringLiteral("Columna 7: tocado en 3; agua en 9; el resto sin disparar."),
                    QStringLiteral("Línea de estado: Tu turno. Línea de mensajes vacía.")));
    EXPECT_TRUE(Buscar<QLineEdit>("Text1")->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Buscar("Label1(37)"));
    EXPECT_THAT(juego->llamadas, IsEmpty());
    // The window's own description tells these keys with the others while
    // the keyboard is outside the grids, and is quiet inside them.
    EXPECT_TRUE(form1.accessibleDescription().isEmpty());
    Buscar("Check1")->setFocus();
    const QString teclas = form1.accessibleDescription();
    for (const char* tecla :
         {"F6", "flechas", "Espacio", "F lee la fila", "C la columna", "E las"}) {
        EXPECT_THAT(teclas.toStdString(), HasSubstr(tecla));
    }
}

// The keyboard repeats a held key as presses flagged as repeats, or, when Qt
// takes the repeat for a new press on a busy machine, as a release and a
// press of the same time.
TEST_F(LectorTest, FCOrEHeldDownReadsOnce) {
    EnCelda("Label1(37)");
    const auto enviar = [](QEvent::Type tipo, Qt::Key tecla, quint64 hora, bool repetida) {
        QKeyEvent evento(tipo, tecla, Qt::NoModifier, QString(), repetida);
        evento.setTimestamp(hora);
        QApplication::sendEvent(QApplication::focusWidget(), &evento);
    };
    quint64 hora = 1000;
    for (const Qt::Key tecla : {Qt::Key_F, Qt::Key_C, Qt::Key_E}) {
        enviar(QEvent::KeyPress, tecla, hora, false);
        for (int i = 0; i < 3; ++i) {
            hora += 500;
            enviar(QEvent::KeyRelease, tecla, hora, true);
            enviar(QEvent::KeyPress, tecla, hora, true);
        }
        hora += 30;
        enviar(QEvent::KeyRelease, tecla, hora, false);
        enviar(QEvent::KeyPress, tecla, hora, false);
        hora += 30;
        enviar(QEvent::KeyRelease, tecla, hora, false);
        EXPECT_EQ(Anuncios().size(), 1U) << QKeySequence(tecla).toString().toStdString();
        hora += 1000;
    }
}

// F6 enters the grids in the order the description tells, as far as it names them.
TEST_F(LectorTest, TheKeysDescriptionNamesTheGridsInTheOrderF6EntersThem) {
    Buscar("Check1")->setFocus();
    const QString descripcion =
        QAccessible::queryAccessibleInterface(&form1)->text(QAccessible::Description);
    ASSERT_FALSE(descripcion.isEmpty());
    // Each grid as its cells are heard: "Tus barcos, fila 0, columna 0".
    std::vector<QString> porF6;
    for (int i = 0; i < 2; ++i) {
        Pulsar(Qt::Key_F6);
        porF6.push_back(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                            ->text(QAccessible::Name)
                            .section(QLatin1Char(','), 0, 0));
    }
    ASSERT_NE(porF6[0], porF6[1]);
    std::vector<std::pair<qsizetype, QString>> nombradas;
    for (const QString& grilla : porF6) {
        if (const qsizetype donde = descripcion.indexOf(grilla); donde >= 0) {
            nombradas.emplace_back(donde, grilla);
        }
    }
    std::sort(nombradas.begin(), nombradas.end());
    for (std::size_t i = 0; i < nombradas.size(); ++i) {
        EXPECT_EQ(nombradas[i].second, porF6[i]) << descripcion.toStdString();
    }
}

}  // namespace
}  // namespace olvenca::ui

// The game played from the keyboard: F6 into the grids and back, the current
// cell of each grid, Space and Enter as clicks, the focus frame.
#include "ui/NavegacionGrillas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <set>

#include "Apoyo.h"
#include "ui/Colores.h"
#include "ui/Despacho.h"
#include "ui/Form1.h"

namespace olvenca::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NavegacionGrillasTest : public prueba::VentanaGrabada {
  protected:
    static QString Foco() {
        QWidget* foco = QApplication::focusWidget();
        return foco == nullptr ? QStringLiteral("(nothing)") : foco->objectName();
    }
    static void Pulsar(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla), mods);
    }
    // A key's press or release at that time, as the platform hands it on: a
    // press goes first to the window's shortcuts.
    static void Enviar(QEvent::Type tipo, Qt::Key tecla, quint64 hora) {
        QWidget* foco = QApplication::focusWidget();
        const QString texto = tecla == Qt::Key_Space ? QStringLiteral(" ") : QString();
        if (tipo == QEvent::KeyPress &&
            qt_sendShortcutOverrideEvent(foco, static_cast<ulong>(hora), tecla, Qt::NoModifier,
                                         texto)) {
            return;
        }
        QKeyEvent evento(tipo, tecla, Qt::NoModifier, texto);
        evento.setTimestamp(hora);
        QApplication::sendEvent(foco, &evento);
    }
};

TEST_F(NavegacionGrillasTest, F6GoesRightGridLeftGridAndBackShiftF6TheOtherWay) {
    const struct {
        const char* desde;
        Qt::KeyboardModifiers mods;
        std::vector<QString> paradas;
    } casos[] = {
        {"Check1", Qt::NoModifier, {"Label2(0)", "Label1(0)", "Check1"}},
        {"Check1", Qt::ShiftModifier, {"Label1(0)", "Label2(0)", "Check1"}},
        {"chkDificultad", Qt::NoModifier, {"Label2(0)", "Label1(0)", "chkDificultad"}},
        {"Picture1", Qt::ShiftModifier, {"Label1(0)", "Label2(0)", "Picture1"}},
    };
    for (const auto& caso : casos) {
        Buscar(QString::fromLatin1(caso.desde))->setFocus();
        std::vector<QString> paradas;
        for (int i = 0; i < 3; ++i) {
            Pulsar(Qt::Key_F6, caso.mods);
            paradas.push_back(Foco());
        }
        EXPECT_EQ(paradas, caso.paradas) << caso.desde;
    }
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

TEST_F(NavegacionGrillasTest, EscReturnsToTheControlF6CameFromAndTabLeavesIntoTheChain) {
    Buscar(QStringLiteral("Check2"))->setFocus();
    Pulsar(Qt::Key_F6);
    Pulsar(Qt::Key_F6);
    Pulsar(Qt::Key_Escape);
    EXPECT_EQ(Foco(), QStringLiteral("Check2"));
    // Tab from a grid: the chain's first control; Shift+Tab: its last.
    Pulsar(Qt::Key_F6);
    Pulsar(Qt::Key_Tab);
    EXPECT_EQ(Foco(), QStringLiteral("Check1"));
    Pulsar(Qt::Key_F6);
    Pulsar(Qt::Key_F6);
    Pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(), QStringLiteral("Picture1"));
    // The chain itself is unchanged: the grids are no stop of it.
    std::vector<QString> paradas;
    for (int i = 0; i < 6; ++i) {
        Pulsar(Qt::Key_Tab);
        paradas.push_back(Foco());
    }
    EXPECT_THAT(paradas,
                ElementsAre("Check1", "Option1", "Check2", "chkDificultad", "Picture1", "Check1"));
    // The control F6 came from is disabled by now: Esc goes to the first one Tab reaches.
    Pulsar(Qt::Key_F6);
    Buscar(QStringLiteral("Check1"))->setEnabled(false);
    Pulsar(Qt::Key_Escape);
    EXPECT_EQ(Foco(), QStringLiteral("Option1"));
}

TEST_F(NavegacionGrillasTest, KeysMoveTheCurrentCellWithinTheGridWithoutWrapping) {
    const struct {
        int desde;
        int tecla;
        int hasta;
    } casos[] = {
        {0, Qt::Key_Left, 0},       {0, Qt::Key_Up, 0},      {0, Qt::Key_Right, 1},
        {0, Qt::Key_Down, 10},      {99, Qt::Key_Right, 99}, {99, Qt::Key_Down, 99},
        {9, Qt::Key_Right, 9},      {10, Qt::Key_Left, 10},  {37, Qt::Key_Home, 30},
        {37, Qt::Key_End, 39},      {37, Qt::Key_PageUp, 7}, {37, Qt::Key_PageDown, 97},
        {90, Qt::Key_PageDown, 90}, {55, Qt::Key_Up, 45},
    };
    for (const char* grilla : {"Label1", "Label2"}) {
        for (const auto& caso : casos) {
            Celda(grilla, caso.desde)->setFocus();
            Pulsar(caso.tecla);
            EXPECT_EQ(QApplication::focusWidget(), Celda(grilla, caso.hasta))
                << grilla << " " << caso.desde << " key " << caso.tecla;
        }
    }
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

TEST_F(NavegacionGrillasTest, EachGridKeepsItsCurrentCellAcrossFocusChangesAndGames) {
    auto* navegacion = form1.findChild<NavegacionGrillas*>();
    ASSERT_NE(navegacion, nullptr);
    Pulsar(Qt::Key_F6);  // right-hand grid
    Pulsar(Qt::Key_PageDown);
    Pulsar(Qt::Key_Right);
    Pulsar(Qt::Key_F6);  // left-hand grid
    Pulsar(Qt::Key_End);
    Pulsar(Qt::Key_Down);
    Pulsar(Qt::Key_Escape);
    form1.findChild<QAction*>(QStringLiteral("mnuReiniciar"))->trigger();
    EXPECT_EQ(navegacion->Actual(Grilla::Jugador), 91);
    EXPECT_EQ(navegacion->Actual(Grilla::Maquina), 19);
    Pulsar(Qt::Key_F6);
    EXPECT_EQ(Foco(), QStringLiteral("Label2(91)"));
    Pulsar(Qt::Key_F6);
    EXPECT_EQ(Foco(), QStringLiteral("Label1(19)"));
}

TEST_F(NavegacionGrillasTest, SpaceAndEnterAreOneClickAndAHeldKeyActsOnce) {
    Celda("Label1", 37)->setFocus();
    Pulsar(Qt::Key_Space);
    Pulsar(Qt::Key_Return);
    Celda("Label2", 5)->setFocus();
    Pulsar(Qt::Key_Enter, Qt::KeypadModifier);
    // Auto-repeat of a held key: further presses that the keyboard repeats.
    for (const int tecla : {Qt::Key_Space, Qt::Key_Return}) {
        QKeyEvent repetida(QEvent::KeyPress, tecla, Qt::NoModifier, {}, true);
        QApplication::sendEvent(QApplication::focusWidget(), &repetida);
    }
    // A key with a modifier is no click.
    Pulsar(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_THAT(juego->llamadas, ElementsAre("Disparar(37)", "Disparar(37)", "UbicarBarco(5)"));
    // Once the program has ended, a key runs nothing, as a click does.
    despacho.FinPrograma();
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(Celda("Label2", 5), &tecla);
    EXPECT_EQ(juego->llamadas.size(), 3U);
}

// On a busy machine Qt may take a held key's repeat, a release and a press of
// the same time, for a new press: without the check the held key acts twice.
TEST_F(NavegacionGrillasTest, ARepeatTakenForANewPressStillActsOnce) {
    Celda("Label1", 37)->setFocus();
    Enviar(QEvent::KeyPress, Qt::Key_Space, 1000);
    Enviar(QEvent::KeyRelease, Qt::Key_Space, 1400);
    Enviar(QEvent::KeyPress, Qt::Key_Space, 1400);  // the repeat
    Enviar(QEvent::KeyRelease, Qt::Key_Space, 1600);
    Enviar(QEvent::KeyPress, Qt::Key_Space, 1650);  // a second press of the player
    EXPECT_THAT(juego->llamadas, ElementsAre("Disparar(37)", "Disparar(37)"));
}

// The same for F6, a shortcut of the window: held down, it moves the focus once.
TEST_F(NavegacionGrillasTest, F6HeldDownWithRepeatsTakenForNewPressesMovesTheFocusOnce) {
    Buscar(QStringLiteral("Check1"))->setFocus();
    Enviar(QEvent::KeyPress, Qt::Key_F6, 1000);
    std::set<QString> focos{Foco()};
    for (quint64 hora = 1500; hora <= 1900; hora += 100) {
        Enviar(QEvent::KeyRelease, Qt::Key_F6, hora);
        Enviar(QEvent::KeyPress, Qt::Key_F6, hora);
        focos.insert(Foco());
    }
    Enviar(QEvent::KeyRelease, Qt::Key_F6, 1950);
    EXPECT_THAT(focos, ElementsAre("Label2(0)"));
    Enviar(QEvent::KeyPress, Qt::Key_F6, 2200);  // the player's next press
    EXPECT_EQ(Foco(), QStringLiteral("Label1(0)"));
}

// Quick fingers: one key released and the next pressed in the same
// millisecond, which a held key's repeat also does.
TEST_F(NavegacionGrillasTest, AKeyPressedAsAnotherIsReleasedActs) {
    Buscar(QStringLiteral("Check1"))->setFocus();
    const struct {
        Qt::Key tecla;
        quint64 hora;
    } pulsadas[] = {{Qt::Key_F6, 1000},
                    {Qt::Key_Right, 1100},
                    {Qt::Key_Space, 1200},
                    {Qt::Key_F6, 1300},
                    {Qt::Key_Space, 1400}};
    for (const auto& pulsada : pulsadas) {
        Enviar(QEvent::KeyPress, pulsada.tecla, pulsada.hora);
        Enviar(QEvent::KeyRelease, pulsada.tecla, pulsada.hora + 100);
    }
    EXPECT_EQ(Foco(), QStringLiteral("Label1(0)"));
    EXPECT_THAT(juego->llamadas, ElementsAre("UbicarBarco(1)", "Disparar(0)"));
}

TEST_F(NavegacionGrillasTest, AfterABoxTheFocusIsBackOnTheSameCell) {
    juego->alLlamar = [&](const std::string& llamada) {
        if (llamada == "Disparar(37)") {
            form1.Avisar("Le diste a mi barco", EstiloMensaje::MbOk, "La maquina te habla");
        }
    };
    prueba::Cerrador cerrador;
    Celda("Label1", 36)->setFocus();
    Pulsar(Qt::Key_Right);
    Pulsar(Qt::Key_Space);
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    // Without the box giving it back, the window was left without keyboard focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Foco() == QStringLiteral("Label1(37)"); }))
        << Foco().toStdString();
}

TEST_F(NavegacionGrillasTest, ShortcutsWorkFromAGridAndTypedKeysNeverReachText1) {
    int acercas = 0;
    form1.AlAbrirAcerca([&] { ++acercas; });
    form1.PonerClave(true);
    auto* texto1 = qobject_cast<QLineEdit*>(Buscar(QStringLiteral("Text1")));
    prueba::Cerrador cerrador;
    Celda("Label1", 0)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("gofish"));
    EXPECT_TRUE(texto1->text().isEmpty());
    Pulsar(Qt::Key_F1);
    EXPECT_EQ(cerrador.vistos.size(), 6U);  // the help boxes
    EXPECT_TRUE(QTest::qWaitFor([&] { return Foco() == QStringLiteral("Label1(0)"); }))
        << Foco().toStdString();
    Pulsar(Qt::Key_F8);
    EXPECT_GT(cerrador.vistos.size(), 6U);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Foco() == QStringLiteral("Label1(0)"); }))
        << Foco().toStdString();
    Pulsar(Qt::Key_F12);
    Pulsar(Qt::Key_F4);
    EXPECT_EQ(acercas, 1);
    EXPECT_THAT(juego->llamadas, ElementsAre("Salir()"));
    EXPECT_TRUE(texto1->text().isEmpty());
}

TEST_F(NavegacionGrillasTest, TheMenusOpenWithAltFromAGridAndTheFocusComesBack) {
    Celda("Label2", 44)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QMenuBar* barra = form1.menuBar();
    ASSERT_NE(barra->activeAction(), nullptr);
    EXPECT_EQ(barra->activeAction()->text(), QStringLiteral("Archivo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // opens "Archivo"
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);  // "Reiniciar"
    EXPECT_THAT(juego->llamadas, ElementsAre("Reiniciar()"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Foco() == QStringLiteral("Label2(44)"); }))
        << Foco().toStdString();
}

// The events themselves need a platform with accessibility: the game over
// AT-SPI (tests/app/teclado.sh) hears them. Here, what it reads of the cell.
TEST_F(NavegacionGrillasTest,
       AssistiveTechnologyKnowsTheCellsAsFocusableAndTheCurrentOneAsFocused) {
    const auto nombre = [](QWidget* celda) {
        return QAccessible::queryAccessibleInterface(celda)->text(QAccessible::Name);
    };
    // Into the grid from elsewhere: the grid's name, then state, row and column.
    Celda("Label1", 36)->setFocus();
    EXPECT_EQ(nombre(Celda("Label1", 36)), QStringLiteral("Mis barcos, sin disparar, 3 6"));
    Pulsar(Qt::Key_Right);
    form1.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo);
    // The cell is known as focusable and, now, focused.
    QAccessibleInterface* celda = QAccessible::queryAccessibleInterface(Celda("Label1", 37));
    ASSERT_NE(celda, nullptr);
    EXPECT_TRUE(celda->state().focusable);
    EXPECT_TRUE(celda->state().focused);
    // A move within the grid: the state first, then row and column, once.
    EXPECT_EQ(celda->text(QAccessible::Name), QStringLiteral("Tocado, muestra X, 3 7"));
    EXPECT_EQ(celda->text(QAccessible::Description), QString());
    EXPECT_EQ(nombre(Celda("Label1", 36)), QStringLiteral("Sin disparar, 3 6"));
    // Into the other grid.
    Celda("Label2", 5)->setFocus();
    EXPECT_EQ(nombre(Celda("Label2", 5)), QStringLiteral("Tus barcos, sin disparar, 0 5"));
}

// The WCAG contrast ratio of two colours.
double Contraste(const QColor& a, const QColor& b) {
    const auto luminancia = [](const QColor& c) {
        const auto lineal = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(NavegacionGrillasTest, TheFocusFrameStandsOutOnEveryCellColourAndOnlyWhileFocused) {
    QWidget* celda = Celda("Label1", 44);
    // The game's colours as this desktop gives them, and white, the menu
    // colour of many desktops.
    std::vector<QColor> fondos;
    for (const ColorCelda color :
         {ColorCelda::Inicial, ColorCelda::Azul, ColorCelda::Rojo, ColorCelda::Menu}) {
        fondos.push_back(ColorDePlataforma(static_cast<std::uint32_t>(color)));
    }
    fondos.emplace_back(Qt::white);
    for (const QColor& fondo : fondos) {
        QPalette paleta = celda->palette();
        paleta.setColor(QPalette::Window, fondo);
        celda->setPalette(paleta);
        Buscar(QStringLiteral("Check1"))->setFocus();
        const QImage sinFoco = celda->grab().toImage();
        celda->setFocus();
        const QImage conFoco = celda->grab().toImage();
        // A frame two pixels wide inside the border, all around.
        for (const QPoint punto :
             {QPoint(1, 12), QPoint(2, 12), QPoint(12, 1), QPoint(12, 2), QPoint(22, 12),
              QPoint(23, 12), QPoint(12, 22), QPoint(12, 23)}) {
            EXPECT_GE(Contraste(conFoco.pixelColor(punto), fondo), 3.0)
                << fondo.name().toStdString() << " at " << punto.x() << "," << punto.y();
        }
        EXPECT_EQ(conFoco.pixelColor(12, 12), fondo);
        EXPECT_EQ(sinFoco.pixelColor(1, 12), fondo);
        celda->clearFocus();
        EXPECT_EQ(celda->grab().toImage(), sinFoco);
    }
    // The game's own way of colouring a cell shows the frame too.
    form1.PonerCelda(Grilla::Maquina, 44, ".", ColorCelda::Azul);
    celda->setFocus();
    EXPECT_GE(Contraste(celda->grab().toImage().pixelColor(1, 12), QColor(Qt::blue)), 3.0);
}

TEST_F(NavegacionGrillasTest, MovingTheCurrentCellRepaintsOnlyTheTwoCellsInvolved) {
    struct Contador : QObject {
        std::set<QObject*> pintadas;
        bool eventFilter(QObject* objeto, QEvent* evento) override {
            if (evento->type() == QEvent::Paint) {
                pintadas.insert(objeto);
            }
            return false;
        }
    } contador;
    for (const char* grilla : {"Label1", "Label2"}) {
        for (int i = 0; i < 100; ++i) {
            Celda(grilla, i)->installEventFilter(&contador);
        }
    }
    Celda("Label1", 44)->setFocus();
    QTest::qWait(50);
    contador.pintadas.clear();
    Pulsar(Qt::Key_Right);
    QTest::qWait(50);
    EXPECT_EQ(contador.pintadas, (std::set<QObject*>{Celda("Label1", 44), Celda("Label1", 45)}));
}

}  // namespace
}  // namespace olvenca::ui

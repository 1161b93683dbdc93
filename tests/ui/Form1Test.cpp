/*
 * Sends mouse, key, timer and menu events to a game window and compares the calls that reach the
 * game, kept as strings in juego->llamadas, with the expected list. In the other direction it
 * calls the window's Poner and Leer methods and reads the widgets, which are looked up by object
 * name. Tests about re-entrancy set juego->alLlamar, a hook that runs inside an operation, and act
 * from there while the window is still in the middle of that call. Message boxes block their
 * caller, so a Cerrador has to be alive before one opens; it closes each box and keeps its title
 * and icon in vistos.
 */
#include "ui/Form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Apoyo.h"
#include "ui/Colores.h"
#include "ui/Despacho.h"

namespace olvenca::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A window on a game that records what it is asked for.
class Form1Test : public prueba::VentanaGrabada {
  protected:
    QAction* Menu(const char* nombre) { return Buscar<QAction>(nombre); }
    // Takes n from 1 to 5, so 3 finds "Option3". The temporary string lives until the end of the
    // full expression, which keeps the c_str() pointer valid during the lookup.
    QRadioButton* Opcion(int n) {
        return Buscar<QRadioButton>(("Option" + std::to_string(n)).c_str());
    }
    // A real double click: press, release, double click, release.
    static void DobleClic(QWidget* control) {
        const QPoint centro = control->rect().center();
        QTest::mousePress(control, Qt::LeftButton, {}, centro);
        QTest::mouseRelease(control, Qt::LeftButton, {}, centro);
        // Qt delivers the second press of a double click as this event, so it needs a release of
        // its own to complete the gesture.
        QTest::mouseDClick(control, Qt::LeftButton, {}, centro);
        QTest::mouseRelease(control, Qt::LeftButton, {}, centro);
    }
};

TEST_F(Form1Test, StartsWithEveryControlInItsStartState) {
    EXPECT_TRUE(Opcion(1)->isChecked());
    for (int n = 2; n <= 5; ++n) {
        EXPECT_FALSE(Opcion(n)->isChecked()) << n;
    }
    EXPECT_TRUE(Buscar<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(Buscar<QCheckBox>("Check2")->isChecked());
    EXPECT_FALSE(Buscar<QCheckBox>("chkDificultad")->isChecked());
    const QColor caraBoton = ColorDePlataforma(colores::kCaraBoton);
    for (const char* grilla : {"Label1", "Label2"}) {
        for (int i = 0; i < 100; ++i) {
            QLabel* celda = Celda(grilla, i);
            // ASSERT rather than EXPECT, so a wrong start state stops at the first bad cell
            // instead of reporting up to 200 of them.
            ASSERT_TRUE(celda->text().isEmpty());
            ASSERT_EQ(celda->palette().color(QPalette::Window), caraBoton);
        }
    }
    EXPECT_TRUE(Buscar<QLabel>("lblEstado")->text().isEmpty());
    EXPECT_TRUE(Buscar<QLabel>("lblMensajes")->text().isEmpty());
    EXPECT_FALSE(Menu("mnuCheats")->isVisible());
    // isVisible() is also false when a parent is hidden. The window itself is showing here, so
    // false means that the control is hidden in its own right.
    EXPECT_FALSE(Buscar("Text1")->isVisible());
    EXPECT_FALSE(Buscar("Command1")->isVisible());
    EXPECT_FALSE(Buscar("cmdReset")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Buscar("Check1"));
    EXPECT_EQ(Buscar("cliente")->size(), QSize(710, 637));
    EXPECT_EQ(form1.minimumSize(), form1.maximumSize());  // fixed border
}

TEST_F(Form1Test, OpensCentredOnTheScreenWithItsFrame) {
    const QRect pantalla = form1.screen()->availableGeometry();
    const QRect marco = form1.frameGeometry();
    // The frame's centre is compared, so title bar and borders count towards the centring.
    // QRect::center() rounds to whole pixels, hence the tolerance of 1.
    EXPECT_NEAR(marco.center().x(), pantalla.center().x(), 1);
    EXPECT_NEAR(marco.center().y(), pantalla.center().y(), 1);
    EXPECT_EQ(Buscar("cliente")->size(), QSize(710, 637));
}

// Cells are 25 pixels wide but stand 24 apart. Cell 9 ends the first row at x = 24 + 9 * 24 = 240,
// and cell 90 starts the last row at y = 232 + 9 * 24 = 448. The four lines close the first grid
// on the same step: Line4 at x = 240 + 24 = 264 and Line3 at y = 448 + 24 = 472.
TEST_F(Form1Test, ControlsStandAtTheirPlacesInPixels) {
    const struct {
        const char* nombre;
        QRect lugar;
    } casos[] = {
        {"Picture1", {16, 16, 241, 137}},    {"lblEstado", {264, 32, 321, 25}},
        {"lblMensajes", {264, 80, 153, 25}}, {"Text1", {472, 96, 89, 25}},
        {"Command1", {472, 128, 89, 17}},    {"Label4", {40, 160, 185, 41}},
        {"Check2", {560, 264, 145, 25}},     {"Option3", {560, 408, 57, 33}},
        {"Option5", {560, 464, 57, 33}},     {"Image1", {0, 496, 637, 103}},
        {"Label6", {0, 616, 713, 17}},       {"Label1(0)", {24, 232, 25, 25}},
        {"Label1(9)", {240, 232, 25, 25}},   {"Label1(90)", {24, 448, 25, 25}},
        {"Label2(0)", {312, 232, 25, 25}},   {"Label2(99)", {528, 448, 25, 25}},
        {"Label3(0)", {32, 200, 17, 25}},    {"Label3(19)", {536, 200, 17, 25}},
        {"Label3(20)", {8, 232, 17, 25}},    {"Label3(39)", {296, 448, 17, 25}},
        {"Line1", {32, 232, 233, 1}},        {"Line2", {24, 232, 1, 241}},
        {"Line3", {24, 472, 241, 1}},        {"Line4", {264, 232, 1, 241}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Buscar(caso.nombre)->geometry(), caso.lugar) << caso.nombre;
    }
    // Neighbouring cells share their border pixel.
    EXPECT_EQ(Celda("Label1", 0)->geometry().right(), Celda("Label1", 1)->geometry().left());
}

TEST_F(Form1Test, EachClickReachesItsOneOperation) {
    // The four corners and one inner cell, enough to expose swapped rows and columns or an index
    // that is off by one.
    for (int i : {0, 9, 90, 99, 37}) {
        QTest::mouseClick(Celda("Label1", i), Qt::LeftButton);
        QTest::mouseClick(Celda("Label2", i), Qt::LeftButton);
    }
    QTest::mouseClick(Buscar("Label4"), Qt::LeftButton);
    QTest::mouseClick(Buscar("Label5"), Qt::LeftButton);  // no event
    QTest::mouseClick(Celda("Label3", 5), Qt::LeftButton);
    QTest::mouseClick(Opcion(4), Qt::LeftButton);
    QTest::mouseClick(Celda("Label1", 5), Qt::RightButton);  // not the main button
    // ElementsAre demands the exact list, so the clicks on Label5 and Label3 and the right click
    // are proved silent by their absence from it.
    EXPECT_THAT(
        juego->llamadas,
        ElementsAre("Disparar(0)", "UbicarBarco(0)", "Disparar(9)", "UbicarBarco(9)",
                    "Disparar(90)", "UbicarBarco(90)", "Disparar(99)", "UbicarBarco(99)",
                    "Disparar(37)", "UbicarBarco(37)", "MostrarMenuTrucos()", "ElegirTamano(4)"));
}

TEST_F(Form1Test, APressThatIsReleasedOutsideTheCellIsNoClick) {
    QLabel* celda = Celda("Label1", 11);
    QTest::mousePress(celda, Qt::LeftButton, {}, QPoint(3, 3));
    // x = 40 lies beyond the 25 pixel cell. The release still goes to the cell that was pressed,
    // as it does under Qt's mouse grab, so the cell has to check the position itself.
    QTest::mouseRelease(celda, Qt::LeftButton, {}, QPoint(40, 3));
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

TEST_F(Form1Test, MenusButtonsAndKeysReachTheirOperations) {
    Menu("mnuReiniciar")->trigger();
    Buscar<QPushButton>("cmdReset")->click();
    // The cheats menu and the password controls start hidden, so each is shown before it is used.
    form1.PonerMenuTrucos(true);
    Menu("mnuCheats")->trigger();
    form1.PonerClave(true);
    QTest::mouseClick(Buscar("Command1"), Qt::LeftButton);
    QTest::keyClick(&form1, Qt::Key_F4);
    // Closing the window asks for Salir() just as F4 does. The second entry in the list also shows
    // that the first request left the window working.
    form1.close();
    EXPECT_THAT(juego->llamadas, ElementsAre("Reiniciar()", "Reiniciar()", "PedirClave()",
                                             "RevelarFlota()", "Salir()", "Salir()"));
    EXPECT_EQ(Menu("mnuSalir")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(Menu("mnuAyuda")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Menu("mnuEvolucion")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Menu("mnuAcerca")->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_TRUE(Menu("mnuReiniciar")->shortcut().isEmpty());
}

TEST_F(Form1Test, F12RunsTheAboutHook) {
    int veces = 0;
    // Without a hook the key must do nothing, and the press must not be saved up: the count below
    // is 1, not 2.
    QTest::keyClick(&form1, Qt::Key_F12);  // nothing set yet
    form1.AlAbrirAcerca([&] { ++veces; });
    QTest::keyClick(&form1, Qt::Key_F12);
    EXPECT_EQ(veces, 1);
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

TEST_F(Form1Test, F1ShowsTheHelpBoxesOneAfterTheOther) {
    prueba::Cerrador cerrador;
    QTest::keyClick(&form1, Qt::Key_F1);
    // The boxes are modal, so the key click returns after the last one has closed and the total
    // can be checked at once. ASSERT protects the front() and back() calls that follow.
    ASSERT_EQ(cerrador.vistos.size(), 6U);
    EXPECT_EQ(cerrador.vistos.front().titulo, QStringLiteral("Ayuda 1/6"));
    EXPECT_EQ(cerrador.vistos.back().titulo, QStringLiteral("Ayuda 6/6"));
    EXPECT_EQ(cerrador.vistos.back().icono, QMessageBox::NoIcon);
    Menu("mnuEvolucion")->trigger();
    // vistos keeps growing across both menus: 6 help boxes plus 9 new ones make 15, so index 6 is
    // the first of the new ones and index 9 the fourth.
    ASSERT_EQ(cerrador.vistos.size(), 15U);
    EXPECT_EQ(cerrador.vistos[6].icono, QMessageBox::Information);
    EXPECT_EQ(cerrador.vistos[9].icono, QMessageBox::NoIcon);
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

TEST_F(Form1Test, PonerOpcionShowsAndNeverChooses) {
    // The arguments are the option's number, whether it is checked and whether it is enabled.
    form1.PonerOpcion(3, true, true);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Opcion(n)->isChecked(), n == 3) << n;
    }
    // An exclusive group refuses to uncheck its checked button.
    form1.PonerOpcion(3, false, false);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(Opcion(n)->isChecked()) << n;
    }
    EXPECT_FALSE(Opcion(3)->isEnabled());
    // After every option has been cleared, the group must still accept a new choice.
    form1.PonerOpcion(2, true, true);
    EXPECT_TRUE(Opcion(2)->isChecked());
    // Setting an option from the game's side must not come back to it as ElegirTamano(), which is
    // reserved for the user's clicks.
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

// Covers three kinds of widget, since cells, radio buttons and push buttons each handle a double
// click in their own way.
TEST_F(Form1Test, ADoubleClickIsOneClick) {
    // Without this, Qt's second press of a double click placed or fired twice.
    DobleClic(Celda("Label2", 44));
    DobleClic(Celda("Label1", 45));
    DobleClic(Opcion(2));
    form1.PonerClave(true);
    DobleClic(Buscar("Command1"));
    EXPECT_THAT(juego->llamadas, ElementsAre("UbicarBarco(44)", "Disparar(45)", "ElegirTamano(2)",
                                             "RevelarFlota()"));
}

TEST_F(Form1Test, VistaShowsWhatTheGamePushes) {
    // The same index goes to both grids with different colours, so a mix-up of the grids would
    // show.
    form1.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo);
    form1.PonerCelda(Grilla::Jugador, 37, ".", ColorCelda::Azul);
    EXPECT_EQ(Celda("Label1", 37)->text(), QStringLiteral("X"));
    EXPECT_EQ(Celda("Label1", 37)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Celda("Label2", 37)->palette().color(QPalette::Window), QColor(0, 0, 255));
    form1.PonerEstado("Tu turno");
    form1.PonerMensaje("Mi tiro es: 3,7. Le erré");
    EXPECT_EQ(Buscar<QLabel>("lblEstado")->text(), QStringLiteral("Tu turno"));
    EXPECT_EQ(Buscar<QLabel>("lblMensajes")->text(), QStringLiteral("Mi tiro es: 3,7. Le erré"));
    form1.PonerCasilla(Casilla::Horizontal, false);
    EXPECT_FALSE(Buscar("Check1")->isEnabled());
    // Disabling the box must keep its tick, because LeerCasilla() still has to report the user's
    // choice.
    EXPECT_TRUE(Buscar<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(form1.LeerCasilla(Casilla::Horizontal));
    Buscar<QCheckBox>("chkDificultad")->setChecked(true);
    EXPECT_TRUE(form1.LeerCasilla(Casilla::DificultadAlta));
    form1.PonerClave(true);
    EXPECT_TRUE(Buscar("Text1")->isVisible());
    EXPECT_TRUE(Buscar("Command1")->isVisible());
    QTest::keyClicks(Buscar("Text1"), QStringLiteral("go fish"));
    EXPECT_EQ(form1.LeerClave(), "go fish");
    form1.PonerTitulo("Olvenca 1.7");
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Olvenca 1.7"));
    // No event loop runs between this start and the stop below, so no tick can get through and the
    // call list stays empty.
    form1.PonerReloj(Reloj::Timer2, true);
    EXPECT_TRUE(Buscar<QTimer>("Timer2")->isActive());
    EXPECT_EQ(Buscar<QTimer>("Timer2")->interval(), 1000);
    form1.PonerReloj(Reloj::Timer2, false);
    EXPECT_FALSE(Buscar<QTimer>("Timer2")->isActive());
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

TEST_F(Form1Test, TicksReachTheirOperations) {
    auto* timer1 = Buscar<QTimer>("Timer1");
    auto* timer2 = Buscar<QTimer>("Timer2");
    // One millisecond instead of the normal interval, so the waits below end quickly.
    timer1->setInterval(1);
    timer2->setInterval(1);
    form1.PonerReloj(Reloj::Timer1, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !juego->llamadas.empty(); }));
    // Timer1 stops before Timer2 starts. The first entry can therefore come only from Timer1, and
    // a last entry of "TurnoMaquina()" only from Timer2.
    form1.PonerReloj(Reloj::Timer1, false);
    form1.PonerReloj(Reloj::Timer2, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return juego->llamadas.back() == "TurnoMaquina()"; }));
    form1.PonerReloj(Reloj::Timer2, false);
    EXPECT_EQ(juego->llamadas.front(), "EsperarFlota()");
}

TEST_F(Form1Test, ATickWhileABoxIsOpenIsSkipped) {
    Buscar<QTimer>("Timer1")->setInterval(1);
    // -1 means not measured: if the box never opened, the check for 0 below would fail instead of
    // passing by accident.
    int ticksDuranteElCuadro = -1;
    juego->alLlamar = [&](const std::string& llamada) {
        if (llamada == "UbicarBarco(5)") {
            // The timer has to be running before Avisar() blocks, so that its ticks fall inside
            // the box's own loop.
            form1.PonerReloj(Reloj::Timer1, true);
            form1.Avisar("El barco no entra", EstiloMensaje::MbIconError, "Olvenca");
        }
    };
    // The spy counts the timer's signals whether or not the window acts on them, which separates a
    // skipped tick from a timer that is not running.
    QSignalSpy tics(Buscar<QTimer>("Timer1"), &QTimer::timeout);
    prueba::Cerrador cerrador;
    cerrador.antesDeCerrar = [&](QMessageBox&) {
        // The timer ticks many times inside the box's loop.
        tics.clear();
        EXPECT_TRUE(QTest::qWaitFor([&] { return tics.count() >= 10; }));
        // The operation is recorded before its hook runs, so UbicarBarco(5) is already in the list
        // and is subtracted: 1 - 1 = 0 when every tick was skipped.
        ticksDuranteElCuadro = static_cast<int>(juego->llamadas.size()) - 1;
    };
    QTest::mouseClick(Celda("Label2", 5), Qt::LeftButton);
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    EXPECT_EQ(ticksDuranteElCuadro, 0);
    // Afterwards the timer goes on ticking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return juego->llamadas.size() > 1; }));
    EXPECT_EQ(juego->llamadas.back(), "EsperarFlota()");
    form1.PonerReloj(Reloj::Timer1, false);
}

TEST_F(Form1Test, InsideASearchClicksAndMenusRunButTicksAreSkipped) {
    Buscar<QTimer>("Timer1")->setInterval(1);
    Buscar<QTimer>("Timer2")->setInterval(1);
    std::vector<std::string> durante;
    juego->alLlamar = [&](const std::string& llamada) {
        // The hook runs for every operation, including those nested in this one. Just the first
        // TurnoMaquina() plays the search; a filled durante marks it as done.
        if (llamada != "TurnoMaquina()" || !durante.empty()) {
            return;
        }
        form1.PonerReloj(Reloj::Timer1, true);
        // Taken after TurnoMaquina() was recorded, so antes is 1 and the slice copied below starts
        // at the first call made during the search.
        const std::size_t antes = juego->llamadas.size();
        // A click and a menu command wait in the queue while the search pumps.
        QLabel* celda = Celda("Label1", 12);
        const QPointF centro = celda->rect().center();
        // postEvent() takes ownership of the event, which is why it must come from new. Press and
        // release are both posted, because a press alone makes no click.
        QCoreApplication::postEvent(
            celda, new QMouseEvent(QEvent::MouseButtonPress, centro, celda->mapToGlobal(centro),
                                   Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(
            celda, new QMouseEvent(QEvent::MouseButtonRelease, centro, celda->mapToGlobal(centro),
                                   Qt::LeftButton, Qt::NoButton, {}));
        QMetaObject::invokeMethod(Menu("mnuReiniciar"), &QAction::trigger, Qt::QueuedConnection);
        // The search pumps until both have run and Timer1 has ticked a few times.
        QSignalSpy tics(Buscar<QTimer>("Timer1"), &QTimer::timeout);
        // Waiting for three ticks as well as two calls gives Timer1 the chance to intrude. A tick
        // that was not skipped would leave "EsperarFlota()" in the slice.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            despacho.ProcesarEventos();
            return juego->llamadas.size() >= antes + 2 && tics.count() >= 3;
        }));
        durante.assign(juego->llamadas.begin() + static_cast<long>(antes), juego->llamadas.end());
    };
    form1.PonerReloj(Reloj::Timer2, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !durante.empty(); }));
    form1.PonerReloj(Reloj::Timer1, false);
    form1.PonerReloj(Reloj::Timer2, false);
    EXPECT_THAT(durante, ElementsAre("Disparar(12)", "Reiniciar()"));
}

TEST_F(Form1Test, TerminarInsideASearchEndsEverythingAtOnce) {
    Buscar<QTimer>("Timer2")->setInterval(1);
    std::vector<std::string> despues;
    bool buscando = false;
    juego->alLlamar = [&](const std::string& llamada) {
        // Salir() arrives nested inside TurnoMaquina(), while buscando is already true, so it must
        // be handled before the filter below returns.
        if (llamada == "Salir()") {
            form1.Terminar();
        }
        if (llamada != "TurnoMaquina()" || buscando) {
            return;
        }
        buscando = true;
        QMetaObject::invokeMethod(Menu("mnuSalir"), &QAction::trigger, Qt::QueuedConnection);
        // Pumping here delivers the queued mnuSalir, so the program has ended by the next line
        // although the search is still on the stack.
        despacho.ProcesarEventos();
        // Both TurnoMaquina() and Salir() are counted by now, so despues holds just what ran after
        // the end and must stay empty.
        const std::size_t antes = juego->llamadas.size();
        // Whatever the search still does shows nothing and runs nothing.
        QMetaObject::invokeMethod(Menu("mnuReiniciar"), &QAction::trigger, Qt::QueuedConnection);
        despacho.ProcesarEventos();
        form1.Avisar("Te dí", EstiloMensaje::MbIconWarning, "La máquina dice:");
        despues.assign(juego->llamadas.begin() + static_cast<long>(antes), juego->llamadas.end());
    };
    // Were a box to open after the end, it would be closed and recorded here, giving a failed
    // check rather than a test that hangs.
    prueba::Cerrador cerrador;
    form1.PonerReloj(Reloj::Timer2, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return despacho.Terminado(); }));
    // The queued menu command is delivered and Timer2 goes on ticking: neither
    // runs anything.
    QSignalSpy tics(Buscar<QTimer>("Timer2"), &QTimer::timeout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tics.count() >= 5; }));
    EXPECT_TRUE(bucleTerminado);
    EXPECT_FALSE(form1.isVisible());
    EXPECT_THAT(despues, IsEmpty());
    EXPECT_TRUE(cerrador.vistos.empty());
    EXPECT_EQ(juego->llamadas.back(), "Salir()");
    // Timer2 was never stopped and has ticked at least five more times, yet the one turn remains
    // the one that began before the end.
    EXPECT_EQ(std::count(juego->llamadas.begin(), juego->llamadas.end(), "TurnoMaquina()"), 1);
}

TEST_F(Form1Test, TabVisitsTheControlsInOrderWithOneStopForTheOptions) {
    std::vector<QString> paradas;
    // Five stops and a sixth to show that the cycle returns to Check1. Option1 stands for its
    // whole group as the checked button, and the hidden Text1, Command1 and cmdReset take no stop.
    for (int i = 0; i < 6; ++i) {
        paradas.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_THAT(paradas,
                ElementsAre("Check1", "Option1", "Check2", "chkDificultad", "Picture1", "Check1"));
}

}  // namespace
}  // namespace olvenca::ui

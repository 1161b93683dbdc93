// A whole game played with the mouse in the window, on the real engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "Apoyo.h"
#include "ui/Colores.h"
#include "ui/Despacho.h"
#include "ui/Form1.h"

namespace olvenca::ui {
namespace {

class GameInTheWindow : public ::testing::Test, protected prueba::EnVentana {
  protected:
    // The base receives form1 before form1 is constructed, so it can do no more than keep the
    // reference at that point.
    GameInTheWindow()
        : EnVentana(form1), form1(despacho, [this](Vista& vista) {
              // Any fleet will do: the reveal shows where it stands.
              auto juego =
                  std::make_unique<JuegoPartida>(vista, std::make_unique<AleatorioDelSistema>(),
                                                 std::make_unique<BombaDelDespacho>(despacho));
              // The window takes ownership of the game; this plain pointer lets the tests read its
              // state and is valid only while form1 lives.
              partida = juego.get();
              return juego;
          }) {
        form1.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form1));
        for (const char* reloj : {"Timer1", "Timer2"}) {
            // One millisecond lets the steps driven by the timers pass quickly. Setting the
            // interval does not start an idle timer, so Timer2 stays stopped.
            form1.findChild<QTimer*>(QString::fromLatin1(reloj))->setInterval(1);
        }
    }

    // The order of these members matters: form1 uses despacho, and its factory writes partida, so
    // both are initialised before it and destroyed after it.
    Despacho despacho{[] {}};
    JuegoPartida* partida = nullptr;
    Form1 form1;
};

TEST_F(GameInTheWindow, CargarSetsTheCaptionAndStartsTimer1) {
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Olvenca 1.7"));
    EXPECT_TRUE(Buscar<QTimer>(QStringLiteral("Timer1"))->isActive());
    EXPECT_FALSE(Buscar<QTimer>(QStringLiteral("Timer2"))->isActive());
}

TEST_F(GameInTheWindow, AWholeGameWithTheRevealAndANewGame) {
    prueba::Cerrador cerrador;

    // Five horizontal ships down the left edge: the sizes come 1, 2, 3, 4, 5.
    for (int fila : {0, 2, 4, 6, 8}) {
        QTest::mouseClick(Celda("Label2", fila * 10), Qt::LeftButton);
    }
    // The fifth ship starts at cell 80 and covers five cells, so its last one is 80 + 4 = 84.
    EXPECT_EQ(Celda("Label2", 84)->text(), QStringLiteral(" 5"));
    EXPECT_EQ(Buscar<QLabel>(QStringLiteral("lblEstado"))->text(), QStringLiteral("Tu turno"));
    // The machine places its fleet on later turns of the event loop, not within the last click, so
    // the test has to wait before it can reveal anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return partida->Estado().flotaMaquinaUbicada; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Buscar(QStringLiteral("Check1"))->isEnabled(); }));
    EXPECT_TRUE(cerrador.vistos.empty());

    // The hidden reveal shows where to fire.
    QTest::mouseClick(Buscar(QStringLiteral("Label4")), Qt::LeftButton);
    auto* trucos = Buscar<QAction>(QStringLiteral("mnuCheats"));
    ASSERT_TRUE(trucos->isVisible());
    trucos->trigger();
    QTest::keyClicks(Buscar(QStringLiteral("Text1")), QStringLiteral("go fish"));
    QTest::mouseClick(Buscar(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(Buscar(QStringLiteral("Text1"))->isVisible());
    // After the reveal a cell with text is a ship cell. The five sizes add up to 1 + 2 + 3 + 4 + 5
    // = 15.
    std::vector<int> barcos;
    for (int i = 0; i < 100; ++i) {
        if (!Celda("Label1", i)->text().isEmpty()) {
            barcos.push_back(i);
        }
    }
    ASSERT_EQ(barcos.size(), 15U);

    for (int i : barcos) {
        // The machine's reply comes through the event loop, so each shot waits until turno is 7
        // again. The wait stands before the shot because the last hit ends the game and no further
        // turn follows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return partida->Estado().turno == 7; }));
        QTest::mouseClick(Celda("Label1", i), Qt::LeftButton);
        // Only ship cells are fired at, so each click must turn its cell red before it returns,
        // wherever the random fleet stands.
        EXPECT_EQ(Celda("Label1", i)->palette().color(QPalette::Window), QColor(255, 0, 0));
    }
    EXPECT_TRUE(partida->Estado().finDelJuego);
    // Other boxes may have come before, so the last one seen is the one that tells the result.
    EXPECT_EQ(cerrador.vistos.back().titulo, QStringLiteral("HAS GANADO!!!!!!"));
    EXPECT_FALSE(Buscar<QTimer>(QStringLiteral("Timer2"))->isActive());

    // And on into a new game.
    Buscar<QAction>(QStringLiteral("mnuReiniciar"))->trigger();
    EXPECT_EQ(cerrador.vistos.back().texto, QStringLiteral("De acuerdo. Habrá revancha"));
    const QColor menu = ColorDePlataforma(colores::kMenu);
    for (int i : {0, 37, 99}) {
        EXPECT_TRUE(Celda("Label1", i)->text().isEmpty());
        EXPECT_EQ(Celda("Label2", i)->palette().color(QPalette::Window), menu);
    }
    EXPECT_TRUE(Buscar<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    EXPECT_TRUE(Buscar(QStringLiteral("Option5"))->isEnabled());
    // Check1 was disabled once the game began; a new game must open the choices again, while the
    // cheats menu, once revealed, stays visible.
    EXPECT_TRUE(Buscar(QStringLiteral("Check1"))->isEnabled());
    EXPECT_TRUE(trucos->isVisible());
}

}  // namespace
}  // namespace olvenca::ui

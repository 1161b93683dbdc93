/*
 * Pins the state of a game before and after Cargar, and checks that ticks arriving while their
 * timer is off are ignored. The tests call partida directly, read the engine's state through E()
 * and compare it with the calls that vista has logged. Olvidar empties that log, so a later count
 * covers only the step under test.
 */
#include <gtest/gtest.h>

#include "apoyo/Mesa.h"

namespace olvenca::prueba {
namespace {

using PartidaCargar = Mesa;

TEST_F(PartidaCargar, CreationPushesNothingAndHoldsAFreshGame) {
    EXPECT_EQ(vista.Llamadas(), 0u);
    EXPECT_EQ(E().tamanoBarco, 0);
    EXPECT_EQ(E().barcosPuestos, 0);
    EXPECT_EQ(E().turno, 0);
    EXPECT_EQ(E().tirosMaquina, 0);
    EXPECT_FALSE(E().finDelJuego);
    EXPECT_FALSE(E().cazando);
    EXPECT_TRUE(Vacio(E().tableroJugador));
    EXPECT_TRUE(Vacio(E().tableroMaquina));
    for (const Tiro& tiro : E().historialTiros) {
        EXPECT_EQ(tiro.fila + tiro.columna, 0);
    }
    EXPECT_EQ(E().relojActivo, (std::array<bool, 2>{false, false}));
    ExpectCopiaIgualAPantalla();
}

TEST_F(PartidaCargar, SetsTheCaptionSeedsAndSwitchesTimer1On) {
    partida.Cargar();

    EXPECT_EQ(vista.Todo(),
              (std::vector<std::string>{Titulo("Olvenca 1.7"), PonerReloj(Reloj::Timer1, true)}));
    EXPECT_EQ(azar.siembras, 1);
    EXPECT_EQ(E().tamanoBarco, 1);
    // Entry 0 stands for size 1, so the selected option agrees with tamanoBarco.
    EXPECT_EQ(E().opcionElegida, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(E().barcosPuestos, 0);
    EXPECT_EQ(E().turno, 0);
    EXPECT_FALSE(E().finDelJuego);
    // Entry 0 is Timer1 and entry 1 is Timer2.
    EXPECT_EQ(E().relojActivo, (std::array<bool, 2>{true, false}));
    for (int i = 0; i < kCeldas; ++i) {
        EXPECT_EQ(E().grillaMaquina[static_cast<std::size_t>(i)],
                  (olvenca::Celda{"", ColorCelda::Inicial}));
        EXPECT_EQ(E().grillaJugador[static_cast<std::size_t>(i)],
                  (olvenca::Celda{"", ColorCelda::Inicial}));
    }
    ExpectCopiaIgualAPantalla();
}

TEST_F(PartidaCargar, AStaleTickOfEitherTimerDoesNothing) {
    partida.Cargar();
    vista.Olvidar();
    // Timer2 is off: a tick that still arrives must not start a computer turn.
    partida.TurnoMaquina();
    EXPECT_EQ(vista.Llamadas(), 0u);
    EXPECT_EQ(E().pasoMaquina, 0);
    EXPECT_EQ(E().tirosMaquina, 0);

    EmpezarAJugar();
    // Timer1 is off once the computer's fleet stands: no second placement.
    partida.EsperarFlota();
    // The log is not cleared here, so this also relies on EmpezarAJugar leaving it empty after its
    // own calls to the view.
    EXPECT_EQ(vista.Llamadas(), 0u);
    EXPECT_EQ(azar.Quedan(), 0u);
}

}  // namespace
}  // namespace olvenca::prueba

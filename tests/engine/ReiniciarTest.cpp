/*
 * Checks that Reiniciar gives a clean new game whatever the old one was doing, including when it
 * is called from inside one of the engine's own searches. The tests bring a loaded game to some
 * stage, clear the view's log, restart, and then compare the state, the screen and the order of
 * the logged calls. Scripted random values in azar show how far a search got, because Quedan
 * counts those not yet drawn. The hooks on vista and bomba run code in the middle of an engine
 * call, which is how a restart lands inside a box or a search.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "apoyo/Mesa.h"

namespace olvenca::prueba {
namespace {

// The farewell for a game that is still open; kRevancha is the one for a game already won by
// either side.
const std::string kMiedo = Avisar(
    "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está diciendo?",
    0, "La computadora dice:");
const std::string kRevancha = Avisar("De acuerdo. Habrá revancha", 0, "La computadora dice:");

class Reiniciar : public Mesa {
  protected:
    // Each test starts from a loaded game with no ships placed, so tests that need fleets must
    // place them, the player's first.
    void SetUp() override { partida.Cargar(); }

    // A new game as Cargar leaves it, with every cell on Menu.
    void ExpectPartidaNueva() const {
        const EstadoPartida& e = E();
        EXPECT_EQ(e.tamanoBarco, 1);
        EXPECT_EQ(e.barcosPuestos, 0);
        EXPECT_EQ(e.turno, 0);
        EXPECT_EQ(e.pasoMaquina, 0);
        EXPECT_EQ(e.tirosMaquina, 0);
        EXPECT_EQ(e.aciertosMaquina, 0);
        EXPECT_EQ(e.aciertosJugador, 0);
        // One hit counter for each size from 2 to 5, at index size - 2. The ship of size 1 has
        // none because its first hit sinks it.
        EXPECT_EQ(e.golpesEnMaquina, (std::array<std::uint8_t, 4>{}));
        EXPECT_EQ(e.golpesEnJugador, (std::array<std::uint8_t, 4>{}));
        EXPECT_FALSE(e.cazando);
        EXPECT_EQ(e.fallosCazando, 0);
        for (const Tiro& tiro : e.historialTiros) {
            EXPECT_EQ(tiro.fila * 10 + tiro.columna, 0);
        }
        EXPECT_FALSE(e.finDelJuego);
        EXPECT_TRUE(Vacio(e.tableroJugador));
        EXPECT_TRUE(Vacio(e.tableroMaquina));
        for (int i = 0; i < kCeldas; ++i) {
            EXPECT_EQ(e.grillaMaquina[static_cast<std::size_t>(i)],
                      (olvenca::Celda{"", ColorCelda::Menu}));
            EXPECT_EQ(e.grillaJugador[static_cast<std::size_t>(i)],
                      (olvenca::Celda{"", ColorCelda::Menu}));
        }
        EXPECT_EQ(e.opcionHabilitada, (std::array<bool, 5>{true, true, true, true, true}));
        EXPECT_EQ(e.opcionElegida, (std::array<bool, 5>{true, false, false, false, false}));
        EXPECT_EQ(e.casillaHabilitada, (std::array<bool, 2>{true, true}));
        EXPECT_EQ(e.textoEstado, "");
        EXPECT_EQ(e.textoMensajes, "");
        // Timer1 on and Timer2 off: the new game waits for the fleets, and no computer turn is
        // pending.
        EXPECT_EQ(e.relojActivo, (std::array<bool, 2>{true, false}));
        ExpectCopiaIgualAPantalla();
    }

    // The first box of the log.
    std::string Aviso() const {
        for (const std::string& efecto : vista.Efectos()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (efecto.rfind("Avisar", 0) == 0) {
                return efecto;
            }
        }
        // An empty result equals neither farewell, so a missing box fails the comparison.
        return "";
    }
};

TEST_F(Reiniciar, FromEveryPhaseLeadsToANewGameWithTheRightFarewell) {
    struct Fase {
        const char* nombre;
        // Brings a new game to the phase. It must use up the random values it queues, since the
        // loop checks that none remain.
        std::function<void()> llegar;
        bool terminada;
    };
    const Fase fases[] = {
        {"right after loading", [] {}, false},
        {"placing ships", [&] { partida.UbicarBarco(9), partida.UbicarBarco(0); }, false},
        {"fifth ship, fleet not yet placed", [&] { PonerFlotaJugador(); }, false},
        {"player's turn", [&] { PonerFlotaJugador(), PonerFlotaMaquina(); }, false},
        {"computer's turn, before tick 1",
         [&] { PonerFlotaJugador(), PonerFlotaMaquina(), partida.Disparar(2); }, false},
        {"hunting with a miss counted",
         [&] { PonerFlotaJugador(), PonerFlotaMaquina(), Ronda(2, 2, 1), Ronda(3, 5, 5); }, false},
        {"computer's turn, after tick 2",
         [&] {
             PonerFlotaJugador(), PonerFlotaMaquina(), partida.Disparar(2);
             // Queued before tick 1 but drawn in tick 2, where the target is chosen.
             azar.Agregar(SorteosTiro(4, 1));
             partida.TurnoMaquina(), partida.TurnoMaquina();
         },
         false},
        {"won by the player", [&] { PonerFlotaJugador(), PonerFlotaMaquina(), GanaElJugador(); },
         true},
        {"won by the computer", [&] { PonerFlotaJugador(), PonerFlotaMaquina(), GanaLaMaquina(); },
         true},
    };
    for (const Fase& fase : fases) {
        // Gives each phase the same starting point, whatever the previous one left behind.
        partida.Reiniciar();
        fase.llegar();
        // Makes sure the phase was really reached, as the expected farewell depends on it.
        ASSERT_EQ(E().finDelJuego, fase.terminada) << fase.nombre;
        vista.Olvidar();

        partida.Reiniciar();

        EXPECT_EQ(Aviso(), fase.terminada ? kRevancha : kMiedo) << fase.nombre;
        ExpectPartidaNueva();
        // The turn that was running stops: its later ticks do nothing.
        vista.Olvidar();
        // Stands for a Timer2 tick that was already on its way when the game was restarted.
        partida.TurnoMaquina();
        EXPECT_EQ(vista.Todo(), std::vector<std::string>{}) << fase.nombre;
        EXPECT_TRUE(AnilloVacio(E().tableroJugador) && AnilloVacio(E().tableroMaquina));
        EXPECT_EQ(azar.Quedan(), 0u) << fase.nombre;
    }
}

TEST_F(Reiniciar, ChangesTheGameBeforeItsBoxAndTheWindowAfterIt) {
    PonerFlotaJugador();
    PonerFlotaMaquina();
    partida.Disparar(2);
    partida.TurnoMaquina();  // Timer2 on, "Mi turno", "Mi tiro es: "
    // A copy, so it still holds the old screen when the box opens during the restart.
    const Pantalla antes = vista.Ve();
    vista.Olvidar();
    bool abierta = false;
    // Runs while Reiniciar is still in progress with its box open, so these checks see the
    // half-way state: the boards, counters and turn are already reset, but the grids, message and
    // options are not.
    vista.alAvisar = [&](const std::string&) {
        abierta = true;
        EXPECT_TRUE(Vacio(E().tableroJugador));
        EXPECT_TRUE(Vacio(E().tableroMaquina));
        EXPECT_EQ(E().aciertosJugador, 0);
        EXPECT_EQ(E().tirosMaquina, 0);
        EXPECT_EQ(E().turno, 0);
        EXPECT_FALSE(vista.Ve().reloj[1]);
        // The window still shows the old game, and Timer1 is as it was.
        EXPECT_FALSE(vista.Ve().reloj[0]);
        EXPECT_EQ(vista.Ve().maquina, antes.maquina);
        EXPECT_EQ(vista.Ve().jugador, antes.jugador);
        EXPECT_EQ(vista.Ve().mensaje, "Mi tiro es: ");
        EXPECT_EQ(vista.Ve().opcionHabilitada, antes.opcionHabilitada);
    };

    partida.Reiniciar();

    // Without this the test would pass even if the box never opened and none of the checks above
    // ran.
    ASSERT_TRUE(abierta);
    std::vector<std::string> sinCeldas;
    for (const std::string& efecto : vista.Efectos()) {
        // Leaves out the 200 cell updates so the order of the other calls can be compared as a
        // short list.
        if (efecto.rfind("Celda(", 0) != 0) {
            sinCeldas.push_back(efecto);
        }
    }
    EXPECT_EQ(sinCeldas, (std::vector<std::string>{
                             PonerCasilla(Casilla::Horizontal, true),
                             PonerCasilla(Casilla::VerTamanos, true),
                             PonerReloj(Reloj::Timer2, false),
                             kMiedo,
                             Opcion(1, true, false),
                             Mensaje(""),
                             Estado(""),
                             Opcion(2, true, false),
                             Opcion(3, true, false),
                             Opcion(4, true, false),
                             Opcion(5, true, false),
                             Opcion(1, true, true),
                             PonerReloj(Reloj::Timer1, true),
                         }));
    // The cells change between the box and the first option: left, right, by index.
    const auto efectos = vista.Efectos();
    // Indices 0 to 3 hold the two check boxes, the Timer2 switch and the farewell, so the cells
    // start at 4.
    EXPECT_EQ(efectos[4], Celda(Grilla::Maquina, 0, "", ColorCelda::Menu));
    EXPECT_EQ(efectos[5], Celda(Grilla::Jugador, 0, "", ColorCelda::Menu));
    // Two grids of 100 cells fill indices 4 to 203, which puts the first option at 204.
    EXPECT_EQ(efectos[4 + 200], Opcion(1, true, false));
    ExpectPartidaNueva();
}

// The first restart clears finDelJuego, so the second one finds an open game and gives the other
// farewell.
TEST_F(Reiniciar, TwiceInARowTheSecondFarewellIsForAnUnfinishedGame) {
    PonerFlotaJugador();
    PonerFlotaMaquina();
    GanaLaMaquina();
    vista.Olvidar();
    partida.Reiniciar();
    EXPECT_EQ(Aviso(), kRevancha);
    vista.Olvidar();
    partida.Reiniciar();
    EXPECT_EQ(Aviso(), kMiedo);
}

TEST_F(Reiniciar, AfterAWinTheLeftGridNoLongerShowsTheWinBox) {
    PonerFlotaJugador();
    PonerFlotaMaquina();
    GanaElJugador();
    partida.Reiniciar();
    vista.Olvidar();
    // After a win any click brought up the win box; now the click must do nothing, as the new game
    // has no fleets yet.
    partida.Disparar(2);
    EXPECT_EQ(vista.Efectos(), std::vector<std::string>{});
}

TEST_F(Reiniciar, TheNewGameIsPlayedAsTheFirstOne) {
    MarcarCasilla(Casilla::VerTamanos, true);
    MarcarCasilla(Casilla::DificultadAlta, true);
    PonerFlotaJugador();
    PonerFlotaMaquina();
    // Horizontal and VerTamanos are locked once the fleets stand; the restart has to unlock them
    // again.
    ASSERT_FALSE(E().casillaHabilitada[0] || E().casillaHabilitada[1]);
    partida.Reiniciar();

    // The player's settings carry over; placement starts with size 1.
    EXPECT_EQ(vista.casillas, (std::array<bool, 3>{true, true, true}));
    partida.Disparar(2);  // no shot until the fleets stand again
    EXPECT_EQ(E().grillaMaquina[2].texto, "");
    partida.UbicarBarco(55);
    EXPECT_EQ(E().tableroJugador.Leer(5, 5), " 1");
    EXPECT_EQ(E().grillaJugador[55], (olvenca::Celda{" 1", ColorCelda::Menu}));
    partida.Reiniciar();
    PonerFlotaJugador();
    PonerFlotaMaquina();
    partida.Disparar(3);
    // With VerTamanos carried over, a hit shows the ship's size instead of "X".
    EXPECT_EQ(E().grillaMaquina[3], (olvenca::Celda{" 5", ColorCelda::Rojo}));
}

TEST_F(Reiniciar, SalirEndsTheProgramWithNoBox) {
    PonerFlotaJugador();
    vista.Olvidar();
    partida.Salir();
    EXPECT_EQ(vista.Todo(), std::vector<std::string>{kTerminar});
}

// Without this the interrupted search went on placing ships on the new game's
// board and then switched Timer1 off, so the new game's fleet never came.
TEST_F(Reiniciar, InsideTheFleetSearchAbandonsIt) {
    // The values are the event pump calls at which the restart happens: before the first, third
    // and fifth ship.
    for (int llamada : {1, 3, 5}) {
        partida.Reiniciar();
        PonerFlotaJugador();
        bomba.EnLaLlamada(llamada, [&] { partida.Reiniciar(); });
        vista.Olvidar();
        PonerFlotaMaquina();

        // The search draws nothing more once the new game has begun.
        EXPECT_EQ(azar.Quedan(), 3u * static_cast<unsigned>(5 - llamada + 1))
            << "at attempt " << llamada;
        // The unused values must go, or the next fleet would be placed with them.
        azar.Descartar();
        EXPECT_TRUE(Vacio(E().tableroMaquina)) << "at attempt " << llamada;
        // Nothing follows the new game's last step: Timer1 stays on, Horizontal enabled.
        EXPECT_EQ(vista.Todo().back(), PonerReloj(Reloj::Timer1, true)) << "at attempt " << llamada;
        ExpectPartidaNueva();

        // The new game still gets its one fleet.
        PonerFlotaJugador();
        PonerFlotaMaquina();
        EXPECT_FALSE(E().relojActivo[0]);
        EXPECT_EQ(Filas(E().tableroMaquina)[0], "[ 5][ 5][ 5][ 5][ 5][][][][][]");
        EXPECT_EQ(azar.Quedan(), 0u);
    }
}

// Without this the interrupted shot landed on the new game's empty grid.
TEST_F(Reiniciar, InsideTheTargetSearchAbandonsTheShot) {
    struct Caso {
        bool cazando;
        int llamada;  // the search's event pump that runs the new game
    };
    // A normal search pumps once before its draw. A hunting one pumps for the attempt and again
    // before the draw, so both of its points are tried.
    for (const Caso& caso : {Caso{false, 1}, Caso{true, 1}, Caso{true, 2}}) {
        partida.Reiniciar();
        PonerFlotaJugador();
        PonerFlotaMaquina();
        MarcarCasilla(Casilla::DificultadAlta, true);
        if (caso.cazando) {
            // Hits the ship of size 3 without sinking it, which starts the hunt.
            Ronda(kAguaMaquina, 2, 1);
            ASSERT_TRUE(E().cazando);
        }
        partida.Disparar(kAguaMaquina);
        partida.TurnoMaquina();
        azar.Agregar(caso.cazando ? std::vector<double>{SorteoCaza(1), SorteoCaza(1)}
                                  : SorteosTiro(3, 7));
        bomba.EnLaLlamada(caso.llamada, [&] { partida.Reiniciar(); });
        vista.Olvidar();
        // Tick 2 runs the search and, inside it, the restart. The two calls after it stand for
        // ticks 3 and 4 of the abandoned turn.
        partida.TurnoMaquina();
        partida.TurnoMaquina();
        partida.TurnoMaquina();

        // In all three cases the restart comes before the first draw, so both queued values are
        // left.
        EXPECT_EQ(azar.Quedan(), 2u);
        azar.Descartar();
        // Nothing follows the new game's last step: no shot, no later tick.
        EXPECT_EQ(vista.Todo().back(), PonerReloj(Reloj::Timer1, true));
        ExpectPartidaNueva();
    }
}

}  // namespace
}  // namespace olvenca::prueba

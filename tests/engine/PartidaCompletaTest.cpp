// Whole games played through the engine as the window drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "apoyo/Mesa.h"

namespace olvenca::prueba {
namespace {

using PartidaCompleta = Mesa;

long Contar(const std::vector<std::string>& log, const std::string& llamada) {
    return std::count(log.begin(), log.end(), llamada);
}

// Box texts are matched exactly, so "maquina" in this title and "máquina" in the next must stay
// spelled as they are.
const std::string kLeDiste = Avisar("Le diste a mi barco", 0, "La maquina te habla");
const std::string kHundiste = Avisar("y encima lo hundiste", 0, "La máquina te habla");
const std::string kGanaste =
    Avisar("He perdido. Pero la próxima me esforzaré más.", 64, "HAS GANADO!!!!!!");
const std::string kTeDi = Avisar("Te dí", 48, "La máquina dice:");
const std::string kTeLoHundi = Avisar("y encima te lo hundí", 0, "La máquina te habla");
const std::string kTeGane = Avisar("Te gané, perdedor.", 64, "La máquina te dice: LOSER");

TEST_F(PartidaCompleta, ThePlayerWins) {
    EmpezarAJugar();
    // Stopping one entry early keeps back the ship of size 1: the fleet has 5+4+3+2+1 = 15 cells,
    // so 14 are hit here and the game is still open.
    for (std::size_t k = 0; k + 1 < kCeldasFlotaMaquina.size(); ++k) {
        partida.Disparar(kCeldasFlotaMaquina[k]);
        TurnoMaquinaAlAgua();
        // The turn value is 7 while the player may fire and 0 otherwise, so this proves that the
        // computer's turn ended.
        ASSERT_EQ(E().turno, 7);
        ExpectCopiaIgualAPantalla();
    }
    EXPECT_EQ(Contar(vista.Efectos(), kLeDiste), 14);
    EXPECT_EQ(Contar(vista.Efectos(), kHundiste), 4);  // sizes 5, 4, 3 and 2
    EXPECT_EQ(Contar(vista.Efectos(), kTeDi), 0);
    // Drops the fourteen earlier rounds, so the exact list below holds only the winning shot.
    vista.Olvidar();

    partida.Disparar(74);  // the ship of size 1, the fifteenth hit

    // Timer2 goes on in the hand-over and off in the win test, before any tick.
    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Tu tiro fue: 7,4"),
                                   kLeDiste,
                                   Celda(Grilla::Maquina, 74, "X", ColorCelda::Rojo),
                                   kHundiste,
                                   PonerReloj(Reloj::Timer2, true),
                                   PonerReloj(Reloj::Timer2, false),
                                   kGanaste,
                               }));
    EXPECT_TRUE(E().finDelJuego);
    EXPECT_EQ(E().aciertosJugador, 15);
    EXPECT_EQ(E().turno, 0);
    // Winning already empties the computer's board, without waiting for Reiniciar.
    EXPECT_TRUE(Vacio(E().tableroMaquina));

    // The computer does not fire after the player has won.
    partida.TurnoMaquina();
    EXPECT_EQ(E().pasoMaquina, 0);
    // Every later click shows the win box again, and nothing else.
    for (int indice : {74, 55}) {
        // Cell 74 has been hit and 55 is water never fired at, so the answer does not depend on
        // the cell clicked.
        vista.Olvidar();
        partida.Disparar(indice);
        EXPECT_EQ(vista.Efectos(), std::vector<std::string>{kGanaste});
        EXPECT_TRUE(E().finDelJuego);
        EXPECT_FALSE(E().relojActivo[1]);
    }
}

TEST_F(PartidaCompleta, TheComputerWins) {
    EmpezarAJugar();
    for (std::size_t k = 0; k + 1 < kCeldasFlotaJugador.size(); ++k) {
        const int celda = kCeldasFlotaJugador[k];
        // A cell index is row * 10 + column, so 43 becomes row 4, column 3. The player's shot goes
        // to the same water cell in each round.
        Ronda(kAguaMaquina, celda / 10, celda % 10);
        ASSERT_EQ(E().turno, 7);
        ExpectCopiaIgualAPantalla();
    }
    EXPECT_EQ(Contar(vista.Efectos(), kTeDi), 14);
    EXPECT_EQ(Contar(vista.Efectos(), kTeLoHundi), 4);  // sizes 1, 2, 3 and 4
    EXPECT_EQ(E().aciertosMaquina, 14);

    // The last round is played by hand instead of through Ronda, so that the log can be cleared
    // between tick 1, which announces the shot, and tick 2, which fires it.
    partida.Disparar(kAguaMaquina);
    azar.Agregar(SorteosTiro(9, 9));
    partida.TurnoMaquina();
    vista.Olvidar();
    partida.TurnoMaquina();

    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Mi tiro es: 9,9"),
                                   kTeDi,
                                   kTeLoHundi,
                                   Celda(Grilla::Jugador, 99, "H 5", ColorCelda::Rojo),
                                   PonerReloj(Reloj::Timer2, false),
                                   kTeGane,
                               }));
    EXPECT_TRUE(E().finDelJuego);
    EXPECT_EQ(E().aciertosMaquina, 15);

    // Ticks 3 and 4 never come; the player never gets the turn back.
    vista.Olvidar();
    partida.TurnoMaquina();
    partida.TurnoMaquina();
    partida.Disparar(2);
    // Cell 2 belongs to the computer's ship of size 5, yet the click is ignored because the turn
    // is still 0.
    EXPECT_EQ(vista.Efectos(), std::vector<std::string>{});
    EXPECT_EQ(E().turno, 0);
    // The step stays where the winning shot left it, since tick 2 was the last one to run.
    EXPECT_EQ(E().pasoMaquina, 2);
    EXPECT_EQ(E().textoEstado, "Mi turno");
    EXPECT_EQ(E().textoMensajes, "Mi tiro es: 9,9");
    EXPECT_EQ(azar.Quedan(), 0u);
}

}  // namespace
}  // namespace olvenca::prueba

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "apoyo/Mesa.h"

namespace olvenca::prueba {
namespace {

class TurnoMaquina : public Mesa {
  protected:
    void SetUp() override { EmpezarAJugar(); }

    // The player misses; the computer fires at (fila, columna) at the level set.
    void DisparaEn(int fila, int columna) { Ronda(kAguaMaquina, fila, columna); }

    // The computer's whole turn with the random values given; returns how many
    // times its search processed events.
    int TurnoCon(const std::vector<double>& valores) {
        partida.Disparar(kAguaMaquina);
        azar.Agregar(valores);
        const int antes = bomba.llamadas;
        for (int tick = 0; tick < 4; ++tick) {
            partida.TurnoMaquina();
        }
        return bomba.llamadas - antes;
    }

    std::pair<int, int> UltimoAcierto() const { return {E().ultimaFila, E().ultimaColumna}; }

    std::pair<int, int> UltimoTiro() const {
        const Tiro& tiro = E().historialTiros.at(E().tirosMaquina);
        return {tiro.fila, tiro.columna};
    }
};

const std::string kTeDi = Avisar("Te dí", 48, "La máquina dice:");
const std::string kTeLoHundi = Avisar("y encima te lo hundí", 0, "La máquina te habla");

TEST_F(TurnoMaquina, FourTicksAnnounceFirePauseAndHandBack) {
    partida.Disparar(kAguaMaquina);
    azar.Agregar(SorteosTiro(3, 7));
    const std::vector<std::vector<std::string>> ticks{
        {Estado("Mi turno"), Mensaje("Mi tiro es: ")},
        {Mensaje("Mi tiro es: 3,7"), Mensaje("Mi tiro es: 3,7. Le erré"),
         Celda(Grilla::Jugador, 37, ".", ColorCelda::Azul)},
        {},
        {PonerReloj(Reloj::Timer2, false), Estado("Tu turno"), Mensaje("")},
    };
    for (std::size_t paso = 0; paso < ticks.size(); ++paso) {
        vista.Olvidar();
        partida.TurnoMaquina();
        EXPECT_EQ(vista.Efectos(), ticks[paso]) << "tick " << paso + 1;
        EXPECT_EQ(E().pasoMaquina, paso < 3 ? paso + 1 : 0);
        EXPECT_EQ(E().turno, paso < 3 ? 0 : 7);
        EXPECT_EQ(E().tirosMaquina, 1);
        ExpectCopiaIgualAPantalla();
    }
    EXPECT_EQ(UltimoTiro(), std::pair(3, 7));
}

TEST_F(TurnoMaquina, AHitShowsItsBoxesBeforeTheCellIsMarked) {
    vista.alAvisar = [&](const std::string&) {
        EXPECT_EQ(vista.Ve().jugador[43], (olvenca::Celda{" 4", ColorCelda::Inicial}));
    };
    partida.Disparar(kAguaMaquina);
    azar.Agregar(SorteosTiro(4, 3));
    partida.TurnoMaquina();
    vista.Olvidar();
    partida.TurnoMaquina();

    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Mi tiro es: 4,3"),
                                   kTeDi,
                                   Celda(Grilla::Jugador, 43, "H 4", ColorCelda::Rojo),
                               }));
    EXPECT_EQ(E().aciertosMaquina, 1);
    EXPECT_EQ(E().golpesEnJugador[4 - 2], 1);
    EXPECT_TRUE(E().cazando);
    EXPECT_EQ(UltimoAcierto(), std::pair(4, 3));

    vista.alAvisar = nullptr;
    partida.TurnoMaquina();
    partida.TurnoMaquina();

    // The last cell of the ship of size 2 sinks it: both boxes, then the mark.
    DisparaEn(0, 0);
    partida.Disparar(kAguaMaquina);
    azar.Agregar(SorteosTiro(0, 1));
    partida.TurnoMaquina();
    vista.Olvidar();
    partida.TurnoMaquina();
    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Mi tiro es: 0,1"),
                                   kTeDi,
                                   kTeLoHundi,
                                   Celda(Grilla::Jugador, 1, "H 2", ColorCelda::Rojo),
                               }));
    EXPECT_FALSE(E().cazando);
}

TEST_F(TurnoMaquina, TheShipOfSizeOneSinksAtOnceAndLeavesTheHuntAlone) {
    DisparaEn(2, 1);  // size 3: the hunt starts
    DisparaEn(5, 5);  // a miss while hunting
    partida.Disparar(kAguaMaquina);
    azar.Agregar(SorteosTiro(0, 9));
    partida.TurnoMaquina();
    vista.Olvidar();
    partida.TurnoMaquina();

    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Mi tiro es: 0,9"),
                                   kTeDi,
                                   kTeLoHundi,
                                   Celda(Grilla::Jugador, 9, "H 1", ColorCelda::Rojo),
                               }));
    EXPECT_EQ(E().aciertosMaquina, 2);
    EXPECT_TRUE(E().cazando);
    EXPECT_EQ(UltimoAcierto(), std::pair(2, 1));
    EXPECT_EQ(E().fallosCazando, 1);
}

TEST_F(TurnoMaquina, SinkingEndsTheHuntAndOnlyTheBiggestShipKeepsTheMissCount) {
    struct Caso {
        int tamano;
        std::vector<int> celdas;
        int fallos;
    };
    const Caso casos[] = {
        {2, {0, 1}, 0},
        {3, {20, 21, 22}, 0},
        {4, {40, 41, 42, 43}, 0},
        {5, {95, 96, 97, 98, 99}, 1},
    };
    for (const Caso& caso : casos) {
        partida.Reiniciar();
        PonerFlotaJugador();
        PonerFlotaMaquina();
        DisparaEn(caso.celdas[0] / 10, caso.celdas[0] % 10);
        DisparaEn(5, 5);  // a miss while hunting
        for (std::size_t k = 1; k < caso.celdas.size(); ++k) {
            DisparaEn(caso.celdas[k] / 10, caso.celdas[k] % 10);
        }
        EXPECT_FALSE(E().cazando) << "size " << caso.tamano;
        EXPECT_EQ(E().fallosCazando, caso.fallos) << "size " << caso.tamano;
        EXPECT_EQ(E().golpesEnJugador[static_cast<std::size_t>(caso.tamano - 2)], caso.tamano);
    }
}

TEST_F(TurnoMaquina, TheSixthMissOfAHuntEndsIt) {
    struct Paso {
        int celda;
        int fallos;
        bool cazando;
    };
    const Paso pasos[] = {
        {75, 0, false}, {76, 0, false},  // misses before the hunt don't count
        {21, 0, true},  {55, 1, true},  {56, 2, true},
        {57, 3, true},  {20, 3, true},  // a hit does not reset the count
        {65, 4, true},  {66, 5, true},  {67, 0, false},
    };
    for (const Paso& paso : pasos) {
        DisparaEn(paso.celda / 10, paso.celda % 10);
        EXPECT_EQ(E().fallosCazando, paso.fallos) << "after the shot at " << paso.celda;
        EXPECT_EQ(E().cazando, paso.cazando) << "after the shot at " << paso.celda;
    }
}

TEST_F(TurnoMaquina, AtTheHighLevelTheComputerFiresAroundItsLastHit) {
    DisparaEn(2, 1);  // a hunt begun at the normal level goes on once the box is checked
    MarcarCasilla(Casilla::DificultadAlta, true);

    // One event pump for the attempt and one for the draw.
    EXPECT_EQ(TurnoCon({SorteoCaza(-1), SorteoCaza(-1)}), 2);
    EXPECT_EQ(UltimoTiro(), std::pair(1, 0));

    // The centre is the last hit itself, fired at already: a new attempt.
    EXPECT_EQ(TurnoCon({SorteoCaza(0), SorteoCaza(0), SorteoCaza(1), SorteoCaza(1)}), 4);
    EXPECT_EQ(UltimoTiro(), std::pair(3, 2));

    EXPECT_EQ(TurnoCon({SorteoCaza(0), SorteoCaza(-1)}), 2);
    EXPECT_EQ(UltimoTiro(), std::pair(2, 0));
    EXPECT_EQ(UltimoAcierto(), std::pair(2, 0));
    EXPECT_EQ(E().fallosCazando, 2);
    EXPECT_EQ(azar.Quedan(), 0u);
}

TEST_F(TurnoMaquina, HuntingCandidatesBeyondAnEdgeAreDrawnAgain) {
    struct Caso {
        int acierto;
        std::vector<std::pair<int, int>> desplazamientos;
        std::pair<int, int> blanco;
    };
    const Caso casos[] = {
        {0, {{-1, -1}, {-1, 0}, {0, -1}, {0, 1}}, {0, 1}},
        {99, {{1, 1}, {1, 0}, {0, 1}, {-1, -1}}, {8, 8}},
        {40, {{0, -1}, {1, -1}, {-1, 0}}, {3, 0}},
        {95, {{1, 0}, {-1, 1}}, {8, 6}},
    };
    for (const Caso& caso : casos) {
        partida.Reiniciar();
        PonerFlotaJugador();
        PonerFlotaMaquina();
        MarcarCasilla(Casilla::DificultadAlta, false);
        DisparaEn(caso.acierto / 10, caso.acierto % 10);
        MarcarCasilla(Casilla::DificultadAlta, true);
        std::vector<double> valores;
        for (const auto& [df, dc] : caso.desplazamientos) {
            valores.push_back(SorteoCaza(df));
            valores.push_back(SorteoCaza(dc));
        }
        // One pump for the attempt, one before each draw.
        EXPECT_EQ(TurnoCon(valores), 1 + static_cast<int>(caso.desplazamientos.size()))
            << "around " << caso.acierto;
        EXPECT_EQ(UltimoTiro(), caso.blanco) << "around " << caso.acierto;
    }
}

// Without the fallback a hunt whose square was all fired at drew for ever.
TEST_F(TurnoMaquina, AHuntWithNowhereToGoDrawsAsAtTheNormalLevel) {
    DisparaEn(9, 8);
    DisparaEn(8, 8);
    DisparaEn(8, 9);
    DisparaEn(9, 9);  // every cell of the square around (9,9) is fired at now
    ASSERT_TRUE(E().cazando);
    MarcarCasilla(Casilla::DificultadAlta, true);

    // A normal draw of a cell fired at is refused as always, then a fresh one.
    std::vector<double> valores = SorteosTiro(9, 9);
    for (double x : SorteosTiro(5, 5)) {
        valores.push_back(x);
    }
    EXPECT_EQ(TurnoCon(valores), 2);
    EXPECT_EQ(UltimoTiro(), std::pair(5, 5));
    EXPECT_EQ(E().turno, 7);
    // The hunt stays as it was; the miss counts as any miss while hunting.
    EXPECT_TRUE(E().cazando);
    EXPECT_EQ(UltimoAcierto(), std::pair(9, 9));
    EXPECT_EQ(E().fallosCazando, 3);
}

TEST_F(TurnoMaquina, TheFirstShotIsEntryOneAndNoCellIsFiredAtTwice) {
    DisparaEn(0, 0);  // entry 0 holds (0, 0) but is never compared
    EXPECT_EQ(E().tirosMaquina, 1);
    EXPECT_EQ(UltimoTiro(), std::pair(0, 0));
    EXPECT_EQ(E().aciertosMaquina, 1);

    std::vector<double> valores = SorteosTiro(0, 0);
    for (double x : SorteosTiro(3, 7)) {
        valores.push_back(x);
    }
    EXPECT_EQ(TurnoCon(valores), 2);
    EXPECT_EQ(E().tirosMaquina, 2);
    EXPECT_EQ(UltimoTiro(), std::pair(3, 7));
    EXPECT_EQ(E().grillaJugador[0].texto, "H 2");
}

// The history had room for 65 shots; a game can take one shot per cell.
TEST_F(TurnoMaquina, EveryShotOfAHundredShotGameIsRecordedAndNeverRepeated) {
    std::vector<int> orden = AguaJugador();
    orden.insert(orden.end(), kCeldasFlotaJugador.begin(), kCeldasFlotaJugador.end());
    ASSERT_EQ(orden.size(), 100u);
    for (std::size_t k = 0; k < orden.size(); ++k) {
        std::vector<double> valores;
        if (k > 0) {  // first the cell of the shot before: refused
            valores = SorteosTiro(orden[k - 1] / 10, orden[k - 1] % 10);
        }
        for (double x : SorteosTiro(orden[k] / 10, orden[k] % 10)) {
            valores.push_back(x);
        }
        ASSERT_EQ(TurnoCon(valores), k > 0 ? 2 : 1) << "shot " << k + 1;
    }
    EXPECT_EQ(E().tirosMaquina, 100);
    for (std::size_t k = 0; k < orden.size(); ++k) {
        const Tiro& tiro = E().historialTiros.at(k + 1);
        EXPECT_EQ(tiro.fila * 10 + tiro.columna, orden[k]) << "entry " << k + 1;
    }
    EXPECT_EQ(E().aciertosMaquina, 15);
    EXPECT_TRUE(E().finDelJuego);
    EXPECT_EQ(azar.Quedan(), 0u);
}

// Without the guard this tick began a second turn inside the shot being chosen.
TEST_F(TurnoMaquina, ATickOrAClickDuringTheTargetSearchDoesNothing) {
    partida.Disparar(kAguaMaquina);
    partida.TurnoMaquina();
    azar.Agregar(SorteosTiro(3, 7));
    bomba.EnLaLlamada(1, [&] {
        const std::size_t antes = vista.Llamadas();
        partida.TurnoMaquina();
        partida.Disparar(2);
        EXPECT_EQ(vista.Llamadas(), antes);
        EXPECT_EQ(E().pasoMaquina, 2);
    });
    partida.TurnoMaquina();

    EXPECT_EQ(E().pasoMaquina, 2);
    EXPECT_EQ(E().tirosMaquina, 1);
    EXPECT_EQ(E().grillaJugador[37], (olvenca::Celda{".", ColorCelda::Azul}));
    EXPECT_EQ(E().grillaMaquina[2].texto, "");
    EXPECT_EQ(azar.Quedan(), 0u);
}

// Without the guard a tick let in behind the computer's own boxes ran the next
// steps inside them: the turn came back before the hit was marked, and the
// fifteenth hit left a finished game with the player to fire.
TEST_F(TurnoMaquina, ATickBehindItsBoxesDoesNothing) {
    int tics = 0;
    vista.alAvisar = [&](const std::string&) {
        ++tics;
        partida.TurnoMaquina();
    };
    DisparaEn(0, 0);
    partida.Disparar(kAguaMaquina);
    azar.Agregar(SorteosTiro(0, 1));  // sinks the ship of size 2: two boxes
    partida.TurnoMaquina();
    vista.Olvidar();
    for (int tick = 2; tick <= 4; ++tick) {
        partida.TurnoMaquina();
    }
    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Mi tiro es: 0,1"),
                                   kTeDi,
                                   kTeLoHundi,
                                   Celda(Grilla::Jugador, 1, "H 2", ColorCelda::Rojo),
                                   PonerReloj(Reloj::Timer2, false),
                                   Estado("Tu turno"),
                                   Mensaje(""),
                               }));
    EXPECT_EQ(tics, 3);

    for (int celda : kCeldasFlotaJugador) {
        if (celda > 1 && celda != 99) {
            DisparaEn(celda / 10, celda % 10);
        }
    }
    vista.Olvidar();
    DisparaEn(9, 9);  // the fifteenth hit sinks the ship of size 5

    const std::vector<std::string> fin = vista.Efectos();
    EXPECT_EQ(fin.back(), Avisar("Te gané, perdedor.", 64, "La máquina te dice: LOSER"));
    EXPECT_EQ(std::count(fin.begin(), fin.end(), Estado("Tu turno")), 0);
    EXPECT_TRUE(E().finDelJuego);
    EXPECT_EQ(E().turno, 0);
    EXPECT_EQ(E().pasoMaquina, 2);
    EXPECT_EQ(E().aciertosMaquina, 15);
    EXPECT_FALSE(E().relojActivo[1]);
    ExpectCopiaIgualAPantalla();
}

}  // namespace
}  // namespace olvenca::prueba

// The test fixture: a Partida wired to the recording view, the scripted random
// values and the scripted event pump, with the steps that lead to each phase.
#pragma once

#include <gtest/gtest.h>

#include "apoyo/AzarGuionado.h"
#include "apoyo/BombaGuionada.h"
#include "apoyo/Sorteos.h"
#include "engine/Partida.h"
#include "tests/apoyo/VistaGrabadora.h"

namespace olvenca::prueba {

class Mesa : public ::testing::Test {
  protected:
    const EstadoPartida& E() const { return partida.Estado(); }

    void MarcarCasilla(Casilla casilla, bool marcada) {
        vista.casillas.at(static_cast<std::size_t>(casilla)) = marcada;
    }

    // The user clicks option button n.
    void ElegirTamano(int n) {
        vista.ElegidaPorElUsuario(n);
        partida.ElegirTamano(n);
    }

    // The player's usual fleet, in the sizes the engine picks by itself.
    void PonerFlotaJugador() {
        MarcarCasilla(Casilla::Horizontal, true);
        for (int inicio : kInicioFlotaJugador) {
            partida.UbicarBarco(inicio);
        }
    }

    // The tick of Timer1 that places the computer's fleet.
    void PonerFlotaMaquina(const FlotaMaquina& flota = kFlotaMaquina) {
        azar.Agregar(SorteosFlota(flota));
        partida.EsperarFlota();
    }

    // Loaded, both fleets standing, the player to fire; the log starts empty.
    void EmpezarAJugar() {
        partida.Cargar();
        PonerFlotaJugador();
        PonerFlotaMaquina();
        vista.Olvidar();
    }

    // The four ticks of a computer turn whose target is drawn as at the
    // normal level.
    void TurnoMaquinaEn(int fila, int columna) {
        azar.Agregar(SorteosTiro(fila, columna));
        for (int tick = 0; tick < 4; ++tick) {
            partida.TurnoMaquina();
        }
    }

    // A computer turn that misses, each time at a water cell not fired at yet.
    void TurnoMaquinaAlAgua() {
        const int celda = agua_.at(siguienteAgua_++);
        TurnoMaquinaEn(celda / 10, celda % 10);
    }

    // The player fires at disparo, then the computer at (fila, columna).
    void Ronda(int disparo, int fila, int columna) {
        partida.Disparar(disparo);
        TurnoMaquinaEn(fila, columna);
    }

    // Plays to the player's win: the computer misses in between.
    void GanaElJugador() {
        for (std::size_t k = 0; k + 1 < kCeldasFlotaMaquina.size(); ++k) {
            partida.Disparar(kCeldasFlotaMaquina[k]);
            TurnoMaquinaAlAgua();
        }
        partida.Disparar(kCeldasFlotaMaquina.back());
    }

    // Plays to the computer's win: the player misses every time.
    void GanaLaMaquina() {
        for (int celda : kCeldasFlotaJugador) {
            Ronda(kAguaMaquina, celda / 10, celda % 10);
        }
    }

    // The engine's copy of the window is what the window shows.
    void ExpectCopiaIgualAPantalla() const {
        const Pantalla& ve = vista.Ve();
        EXPECT_EQ(E().grillaMaquina, ve.maquina);
        EXPECT_EQ(E().grillaJugador, ve.jugador);
        EXPECT_EQ(E().opcionHabilitada, ve.opcionHabilitada);
        EXPECT_EQ(E().opcionElegida, ve.opcionElegida);
        EXPECT_EQ(E().casillaHabilitada, ve.casillaHabilitada);
        EXPECT_EQ(E().textoEstado, ve.estado);
        EXPECT_EQ(E().textoMensajes, ve.mensaje);
        EXPECT_EQ(E().relojActivo, ve.reloj);
    }

    VistaGrabadora vista;
    AzarGuionado azar;
    BombaGuionada bomba;
    Partida partida{vista, azar, bomba};

  private:
    std::vector<int> agua_ = AguaJugador();
    std::size_t siguienteAgua_ = 0;
};

// The texts of the playing area, row by row, each cell quoted: for reading a
// board in a failure message and comparing boards.
inline std::vector<std::string> Filas(const Tablero& tablero) {
    std::vector<std::string> filas;
    for (int f = 0; f < kLado; ++f) {
        std::string fila;
        for (int c = 0; c < kLado; ++c) {
            fila += "[" + tablero.Leer(f, c) + "]";
        }
        filas.push_back(fila);
    }
    return filas;
}

// Every text of the board, the outer ring included, is empty.
inline bool Vacio(const Tablero& tablero) {
    for (int f = -1; f <= kLado; ++f) {
        for (int c = -1; c <= kLado; ++c) {
            if (!tablero.Leer(f, c).empty()) {
                return false;
            }
        }
    }
    return true;
}

inline bool AnilloVacio(const Tablero& tablero) {
    for (int k = -1; k <= kLado; ++k) {
        if (!tablero.Leer(-1, k).empty() || !tablero.Leer(kLado, k).empty() ||
            !tablero.Leer(k, -1).empty() || !tablero.Leer(k, kLado).empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace olvenca::prueba

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "apoyo/Mesa.h"
#include "runtime/Aleatorio.h"
#include "runtime/Numeros.h"

namespace olvenca::prueba {
namespace {

class FlotaMaquina : public Mesa {
  protected:
    void SetUp() override { partida.Cargar(); }
};

TEST_F(FlotaMaquina, UntilTheFifthShipATickOnlyPrompts) {
    const std::string pedido = "Ubique los cinco barcos en el tablero de la derecha";
    for (int inicio : {9, 0, 20, 40}) {
        const bool primero = E().textoEstado.empty();
        vista.Olvidar();
        partida.EsperarFlota();
        // The first tick writes the prompt; the later ones found it there and,
        // without the check, repainted the status line every second.
        EXPECT_EQ(vista.Todo(),
                  primero ? std::vector<std::string>{Estado(pedido)} : std::vector<std::string>{});
        EXPECT_EQ(E().textoEstado, pedido);
        EXPECT_TRUE(E().relojActivo[0]);
        EXPECT_TRUE(Vacio(E().tableroMaquina));
        EXPECT_TRUE(E().casillaHabilitada[1]);
        partida.UbicarBarco(inicio);
    }
    EXPECT_EQ(bomba.llamadas, 0);
}

TEST_F(FlotaMaquina, TheTickAfterTheFifthShipHidesTheFleetAndStopsTimer1) {
    PonerFlotaJugador();
    const EstadoPartida antes = E();
    vista.Olvidar();

    PonerFlotaMaquina();

    EXPECT_EQ(vista.Efectos(),
              (std::vector<std::string>{PonerCasilla(Casilla::VerTamanos, false),
                                        PonerReloj(Reloj::Timer1, false),
                                        PonerCasilla(Casilla::Horizontal, false)}));
    EXPECT_EQ(Filas(E().tableroMaquina), (std::vector<std::string>{
                                             "[ 5][ 5][ 5][ 5][ 5][][][][][]",
                                             "[][][][][][][][][][]",
                                             "[4][][][][][][][][][]",
                                             "[4][][][][][][][][][]",
                                             "[4][][][][][][][][][2]",
                                             "[4][][][][][][][][][2]",
                                             "[][][][][][][][][][]",
                                             "[][][][][ 1][][][][][]",
                                             "[][][][][][][][][][]",
                                             "[][][][][][][][ 3][ 3][ 3]",
                                         }));
    EXPECT_TRUE(AnilloVacio(E().tableroMaquina));
    EXPECT_EQ(bomba.llamadas, 5);  // one per attempt, one attempt per ship
    EXPECT_EQ(azar.Quedan(), 0u);
    // The left grid, the counters and the turn stay as they were.
    EXPECT_EQ(E().grillaMaquina, antes.grillaMaquina);
    EXPECT_EQ(E().turno, 7);
    EXPECT_EQ(E().barcosPuestos, 5);
    EXPECT_EQ(E().aciertosJugador, 0);
    ExpectCopiaIgualAPantalla();
}

// The computer's vertical ships stop at row 8; horizontal ones may end in column 9.
TEST_F(FlotaMaquina, DrawsAreRoundedAndBoundedByOrientation) {
    const std::vector<double> delante{Sorteo9(0), Sorteo9(0), kHorizontal,   // 5 at 0..4
                                      Sorteo9(2), Sorteo9(0), kHorizontal,   // 4 at 20..23
                                      Sorteo9(4), Sorteo9(0), kHorizontal,   // 3 at 40..42
                                      Sorteo9(6), Sorteo9(0), kHorizontal};  // 2 at 60, 61
    struct Caso {
        const char* nombre;
        int tamano;  // the ship the candidate is drawn for; those before it stand as above
        std::vector<double> sorteo;
        bool puesto;
        int fila;
        int columna;
        std::string texto;
    };
    const Caso casos[] = {
        {"V5 rows 4..8", 5, {Sorteo9(4), Sorteo9(9), kVertical}, true, 4, 9, "5"},
        {"V5 would reach row 9", 5, {Sorteo9(5), Sorteo9(9), kVertical}, false, 5, 9, ""},
        {"H5 ends in column 9", 5, {Sorteo9(9), Sorteo9(5), kHorizontal}, true, 9, 5, " 5"},
        {"H5 would pass column 9", 5, {Sorteo9(9), Sorteo9(6), kHorizontal}, false, 9, 6, ""},
        {"V3 rows 6..8", 3, {Sorteo9(6), Sorteo9(9), kVertical}, true, 6, 9, "3"},
        {"V3 would reach row 9", 3, {Sorteo9(7), Sorteo9(9), kVertical}, false, 7, 9, ""},
        {"V1 in row 8", 1, {Sorteo9(8), Sorteo9(9), kVertical}, true, 8, 9, "1"},
        {"V1 never in row 9", 1, {Sorteo9(9), Sorteo9(9), kVertical}, false, 9, 9, ""},
        {"H1 in the corner", 1, {Sorteo9(9), Sorteo9(9), kHorizontal}, true, 9, 9, " 1"},
        // 8.91 and 8.55 round up to 9 (truncating would give 8); 0.5 rounds to 0: vertical.
        {"rounded, not truncated", 1, {0.99, 0.95, 0.51}, true, 9, 9, " 1"},
        {"orientation 0.5 is vertical", 1, {0.99, 0.95, 0.5}, false, 9, 9, ""},
        {"touching is refused", 1, {Sorteo9(7), Sorteo9(2), kHorizontal}, false, 7, 2, ""},
    };
    for (const Caso& caso : casos) {
        SetUp();
        partida.Reiniciar();
        PonerFlotaJugador();
        azar.Descartar();
        azar.Agregar(std::vector<double>(delante.begin(), delante.begin() + 3 * (5 - caso.tamano)));
        azar.Agregar(caso.sorteo);
        // The script ends after the candidate: the next attempt or the next ship
        // finds it empty and stops the search; a placed ship of size 1 ends it.
        try {
            partida.EsperarFlota();
        } catch (const GuionAgotado&) {
        }
        EXPECT_EQ(E().tableroMaquina.Leer(caso.fila, caso.columna), caso.texto) << caso.nombre;
        int celdas = 0;
        for (int i = 0; i < kCeldas; ++i) {
            celdas += E().tableroMaquina.Leer(i / 10, i % 10).empty() ? 0 : 1;
        }
        int esperadas = 0;
        for (int s = 5; s > caso.tamano; --s) {
            esperadas += s;
        }
        EXPECT_EQ(celdas, esperadas + (caso.puesto ? caso.tamano : 0)) << caso.nombre;
    }
}

// Reads the ships off a board: each one a straight run of cells holding the
// same text; fails the test if a run is bent, touches another or has the
// wrong length.
struct BarcoLeido {
    int tamano;
    bool vertical;  // by its text: the bare digit
    std::vector<int> celdas;
};

std::vector<BarcoLeido> LeerFlota(const Tablero& tablero) {
    std::vector<BarcoLeido> barcos;
    std::set<int> vistas;
    for (int i = 0; i < kCeldas; ++i) {
        const std::string& texto = tablero.Leer(i / 10, i % 10);
        if (texto.empty() || vistas.count(i) != 0) {
            continue;
        }
        BarcoLeido barco{static_cast<int>(ValorNumerico(texto)), texto[0] != ' ', {}};
        // A ship starts at its first cell in index order and runs right or down.
        const bool haciaAbajo = i % 10 == 9 || tablero.Leer(i / 10, i % 10 + 1).empty();
        for (int k = 0; k < barco.tamano; ++k) {
            const int f = i / 10 + (haciaAbajo ? k : 0);
            const int c = i % 10 + (haciaAbajo ? 0 : k);
            EXPECT_EQ(tablero.Leer(f, c), texto) << "ship at " << i;
            if (barco.tamano > 1) {
                EXPECT_EQ(haciaAbajo, barco.vertical) << "ship at " << i << ": text \"" << texto;
            }
            barco.celdas.push_back(f * 10 + c);
            vistas.insert(f * 10 + c);
        }
        barcos.push_back(barco);
    }
    // No two ships touch, not even at a corner.
    for (std::size_t a = 0; a < barcos.size(); ++a) {
        for (std::size_t b = a + 1; b < barcos.size(); ++b) {
            for (int x : barcos[a].celdas) {
                for (int y : barcos[b].celdas) {
                    EXPECT_FALSE(std::abs(x / 10 - y / 10) <= 1 && std::abs(x % 10 - y % 10) <= 1)
                        << "cells " << x << " and " << y << " touch";
                }
            }
        }
    }
    return barcos;
}

TEST_F(FlotaMaquina, RandomFleetsAreAlwaysCompleteLegalAndBounded) {
    AleatorioDelSistema azarReal;
    Partida real(vista, azarReal, bomba);
    for (std::uint64_t semilla = 1; semilla <= 300; ++semilla) {
        azarReal.Sembrar(semilla);
        real.Reiniciar();
        for (int inicio : kInicioFlotaJugador) {
            real.UbicarBarco(inicio);
        }
        real.EsperarFlota();

        const Tablero& tablero = real.Estado().tableroMaquina;
        EXPECT_TRUE(AnilloVacio(tablero));
        int celdas = 0;
        for (int i = 0; i < kCeldas; ++i) {
            celdas += tablero.Leer(i / 10, i % 10).empty() ? 0 : 1;
        }
        EXPECT_EQ(celdas, 15) << "seed " << semilla;
        std::multiset<int> tamanos;
        for (const BarcoLeido& barco : LeerFlota(tablero)) {
            tamanos.insert(barco.tamano);
            if (barco.vertical) {
                EXPECT_LT(barco.celdas.back() / 10, 9) << "seed " << semilla;
            }
        }
        EXPECT_EQ(tamanos, (std::multiset<int>{1, 2, 3, 4, 5})) << "seed " << semilla;
    }
}

// Without the guard this tick started a second placement inside the first one.
TEST_F(FlotaMaquina, ATickDuringThePlacementStartsNoSecondOne) {
    PonerFlotaJugador();
    std::size_t antes = 0;
    bomba.EnLaLlamada(3, [&] {
        antes = vista.Llamadas();
        partida.EsperarFlota();
        EXPECT_EQ(vista.Llamadas(), antes) << "the tick inside the search did something";
    });
    PonerFlotaMaquina();

    EXPECT_EQ(bomba.llamadas, 5);
    EXPECT_EQ(azar.Quedan(), 0u);
    EXPECT_EQ(LeerFlota(E().tableroMaquina).size(), 5u);
    EXPECT_FALSE(E().relojActivo[0]);
}

// Without the guard a tick let in behind a box prompted for the fleet there:
// the window changed behind the box that was still open.
TEST_F(FlotaMaquina, ATickBehindABoxDoesNothing) {
    int cajas = 0;
    vista.alAvisar = [&](const std::string&) {
        ++cajas;
        const std::size_t antes = vista.Llamadas();
        partida.EsperarFlota();
        EXPECT_EQ(vista.Llamadas(), antes);
    };
    PonerFlotaJugador();
    partida.Reiniciar();
    EXPECT_EQ(cajas, 1);
    EXPECT_TRUE(E().relojActivo[0]);

    ElegirTamano(5);
    partida.UbicarBarco(9);  // refused: the ship would pass column 9
    EXPECT_EQ(cajas, 2);
    EXPECT_EQ(E().barcosPuestos, 0);
}

// Without the guard a shot here was a miss on a cell the search could still
// fill, so the left grid showed water where a ship stood.
TEST_F(FlotaMaquina, AClickOnTheLeftGridBeforeTheFleetStandsIsNoShot) {
    PonerFlotaJugador();
    ASSERT_EQ(E().turno, 7);
    vista.Olvidar();
    partida.Disparar(74);                                 // before the tick
    bomba.EnLaLlamada(2, [&] { partida.Disparar(74); });  // during the search
    PonerFlotaMaquina();

    EXPECT_EQ(vista.Efectos(),
              (std::vector<std::string>{PonerCasilla(Casilla::VerTamanos, false),
                                        PonerReloj(Reloj::Timer1, false),
                                        PonerCasilla(Casilla::Horizontal, false)}));
    EXPECT_EQ(E().turno, 7);
    EXPECT_EQ(E().grillaMaquina[74].texto, "");
    EXPECT_FALSE(E().relojActivo[1]);

    partida.Disparar(74);  // now it is a shot, and a hit
    EXPECT_EQ(E().aciertosJugador, 1);
}

}  // namespace
}  // namespace olvenca::prueba

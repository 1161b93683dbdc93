#include "tests/engine/secuencias/Verificaciones.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Tablero.h"
#include "runtime/Numeros.h"

namespace olvenca::simulacion {

namespace {

// ---- Reading a board back into ships ----------------------------------------

struct Barco {
    std::vector<std::pair<int, int>> celdas;
    std::string texto;
};

// Ships never touch, not even at a corner, so each group of occupied cells
// joined along sides or corners is one ship (or what the hits left of one).
std::vector<Barco> Barcos(const Tablero& tablero) {
    std::vector<Barco> barcos;
    std::array<bool, kCeldas> visto{};
    for (int inicio = 0; inicio < kCeldas; ++inicio) {
        if (visto[static_cast<std::size_t>(inicio)] ||
            tablero.Leer(inicio / kLado, inicio % kLado).empty()) {
            continue;
        }
        Barco barco;
        barco.texto = tablero.Leer(inicio / kLado, inicio % kLado);
        std::vector<int> pendientes{inicio};
        visto[static_cast<std::size_t>(inicio)] = true;
        while (!pendientes.empty()) {
            const int i = pendientes.back();
            pendientes.pop_back();
            const int f = i / kLado;
            const int c = i % kLado;
            barco.celdas.emplace_back(f, c);
            if (tablero.Leer(f, c) != barco.texto) {
                throw Falla("one ship holds two texts");
            }
            for (int df = -1; df <= 1; ++df) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nf = f + df;
                    const int nc = c + dc;
                    if (nf < 0 || nf >= kLado || nc < 0 || nc >= kLado) {
                        continue;
                    }
                    const auto j = static_cast<std::size_t>(nf * kLado + nc);
                    if (!visto[j] && !tablero.Leer(nf, nc).empty()) {
                        visto[j] = true;
                        pendientes.push_back(nf * kLado + nc);
                    }
                }
            }
        }
        std::sort(barco.celdas.begin(), barco.celdas.end());
        barcos.push_back(std::move(barco));
    }
    return barcos;
}

// Straight and gapless, in one row or one column.
bool EsRecto(const Barco& barco, bool& horizontal) {
    const auto [f0, c0] = barco.celdas.front();
    const auto [f1, c1] = barco.celdas.back();
    const auto largo = static_cast<int>(barco.celdas.size());
    horizontal = f0 == f1;
    if (horizontal) {
        return c1 - c0 + 1 == largo;
    }
    return c0 == c1 && f1 - f0 + 1 == largo;
}

// ---- The rules checked after every step --------------------------------------

void VerificarAnillo(const Tablero& tablero, const char* nombre) {
    for (int k = -1; k <= kLado; ++k) {
        Exigir(tablero.Leer(-1, k).empty() && tablero.Leer(kLado, k).empty() &&
                   tablero.Leer(k, -1).empty() && tablero.Leer(k, kLado).empty(),
               [&] { return std::string("the ring of ") + nombre + " was written"; });
    }
}

void VerificarFlotaJugador(const EstadoPartida& e) {
    const auto barcos = Barcos(e.tableroJugador);
    Exigir(barcos.size() == e.barcosPuestos, [&] {
        return "the player's board holds " + std::to_string(barcos.size()) +
               " ships, barcosPuestos is " + std::to_string(e.barcosPuestos);
    });
    std::set<std::size_t> tamanos;
    for (const auto& barco : barcos) {
        bool horizontal = false;
        Exigir(EsRecto(barco, horizontal), "a ship of the player is not straight");
        Exigir(barco.texto == TextoConEspacio(static_cast<int>(barco.celdas.size())),
               [&] { return "a ship of the player has the text '" + barco.texto + "'"; });
        Exigir(tamanos.insert(barco.celdas.size()).second, "two ships of the player share a size");
    }
    for (int i = 0; i < kCeldas; ++i) {
        const auto& celda = e.grillaJugador[static_cast<std::size_t>(i)];
        const std::string& tablero = e.tableroJugador.Leer(i / kLado, i % kLado);
        const bool igual = celda.texto == tablero &&
                           (celda.color == ColorCelda::Inicial || celda.color == ColorCelda::Menu);
        const bool tocado =
            !tablero.empty() && celda.texto == "H" + tablero && celda.color == ColorCelda::Rojo;
        const bool agua = tablero.empty() && celda.texto == "." && celda.color == ColorCelda::Azul;
        Exigir(igual || tocado || agua, [&] {
            return "right cell " + std::to_string(i) + " shows '" + celda.texto + "' over '" +
                   tablero + "'";
        });
    }
}

void VerificarFlotaMaquina(const EstadoPartida& e) {
    const auto barcos = Barcos(e.tableroMaquina);
    if (!e.flotaMaquinaUbicada) {
        Exigir(barcos.empty(), "a ship of the computer stands before its fleet was placed");
        return;
    }
    int celdas = 0;
    std::array<int, 6> porTamano{};
    for (const auto& barco : barcos) {
        bool horizontal = false;
        Exigir(EsRecto(barco, horizontal), "a ship of the computer is not straight");
        const double valor = ValorNumerico(barco.texto);
        Exigir(valor >= 1 && valor <= 5 && valor == static_cast<int>(valor),
               [&] { return "a ship of the computer has the text '" + barco.texto + "'"; });
        const int tamano = static_cast<int>(valor);
        const bool conBlanco = barco.texto == TextoConEspacio(tamano);
        Exigir(conBlanco || barco.texto == TextoSinEspacio(tamano),
               [&] { return "odd ship text '" + barco.texto + "'"; });
        if (barco.celdas.size() >= 2) {
            Exigir(conBlanco == horizontal, "a ship's text doesn't match its orientation");
        }
        if (!conBlanco) {
            Exigir(barco.celdas.back().first <= 8, "a vertical ship of the computer reaches row 9");
        }
        porTamano[static_cast<std::size_t>(tamano)] += static_cast<int>(barco.celdas.size());
        celdas += static_cast<int>(barco.celdas.size());
    }
    for (int tamano = 1; tamano <= 5; ++tamano) {
        Exigir(porTamano[static_cast<std::size_t>(tamano)] <= tamano, [&] {
            return "more cells of size " + std::to_string(tamano) + " than the ship has";
        });
    }
    Exigir(celdas + e.aciertosJugador == 15, [&] {
        return "the computer's fleet and the player's hits add up to " +
               std::to_string(celdas + e.aciertosJugador);
    });
    if (e.aciertosJugador == 0) {
        Exigir(barcos.size() == 5, "the computer's fleet is not five ships");
        for (int tamano = 1; tamano <= 5; ++tamano) {
            Exigir(porTamano[static_cast<std::size_t>(tamano)] == tamano, [&] {
                return "the computer's fleet lacks the ship of size " + std::to_string(tamano);
            });
        }
    }
}

void VerificarTirosMaquina(const EstadoPartida& e) {
    Exigir(e.tirosMaquina <= 100, "the computer fired more than 100 times");
    const int registrados = e.tirosMaquina - (e.pasoMaquina == 1 ? 1 : 0);
    std::set<std::pair<int, int>> vistos;
    for (int k = 1; k <= registrados; ++k) {
        const Tiro& tiro = e.historialTiros[static_cast<std::size_t>(k)];
        Exigir(tiro.fila <= 9 && tiro.columna <= 9, "a shot outside the grid");
        Exigir(vistos.insert({tiro.fila, tiro.columna}).second, [&] {
            return "the computer fired twice at (" + std::to_string(tiro.fila) + "," +
                   std::to_string(tiro.columna) + ")";
        });
    }
    int marcadas = 0;
    int tocadas = 0;
    for (const auto& celda : e.grillaJugador) {
        const bool tocada = !celda.texto.empty() && celda.texto[0] == 'H';
        marcadas += (tocada || celda.texto == ".") ? 1 : 0;
        tocadas += tocada ? 1 : 0;
    }
    Exigir(marcadas == registrados, [&] {
        return "the right grid shows " + std::to_string(marcadas) + " shots, the history " +
               std::to_string(registrados);
    });
    Exigir(tocadas == e.aciertosMaquina, "the computer's hits don't match the right grid");
}

void VerificarContadores(const EstadoPartida& e) {
    Exigir(e.turno == 0 || e.turno == 7, [&] { return "turno is " + std::to_string(e.turno); });
    Exigir(e.pasoMaquina <= 4, [&] { return "pasoMaquina is " + std::to_string(e.pasoMaquina); });
    Exigir(e.aciertosMaquina <= 15 && e.aciertosJugador <= 15, "more than 15 hits");
    for (std::size_t k = 0; k < 4; ++k) {
        Exigir(e.golpesEnMaquina[k] <= k + 2 && e.golpesEnJugador[k] <= k + 2,
               "more hits on a ship than its size");
    }
    Exigir(e.fallosCazando >= 0 && e.fallosCazando <= 5, "fallosCazando out of 0..5");
    Exigir(e.tamanoBarco >= 1 && e.tamanoBarco <= 5, "tamanoBarco out of 1..5");
    Exigir(e.barcosPuestos <= 5, "more than five ships of the player");
    Exigir(std::count(e.opcionElegida.begin(), e.opcionElegida.end(), true) <= 1,
           "two options chosen");
    if (e.finDelJuego) {
        Exigir(!e.relojActivo[0] && !e.relojActivo[1], "a timer runs after the game ended");
        Exigir(e.turno == 0, "the player has the turn in a finished game");
        Exigir(e.aciertosJugador == 15 || e.aciertosMaquina == 15, "a game ended without a win");
    }
}

void VerificarCopia(const EstadoPartida& e, const prueba::Pantalla& v) {
    Exigir(e.grillaMaquina == v.maquina, "the left grid differs from the engine's copy");
    Exigir(e.grillaJugador == v.jugador, "the right grid differs from the engine's copy");
    Exigir(e.opcionHabilitada == v.opcionHabilitada && e.opcionElegida == v.opcionElegida,
           "the options differ from the engine's copy");
    Exigir(e.casillaHabilitada == v.casillaHabilitada, "check boxes differ from the copy");
    Exigir(e.relojActivo == v.reloj, "timers differ from the engine's copy");
    Exigir(e.textoEstado == v.estado && e.textoMensajes == v.mensaje,
           "status or message line differs from the engine's copy");
}

}  // namespace

void VerificarReglas(const EstadoPartida& e, const prueba::Pantalla& ventana) {
    VerificarAnillo(e.tableroJugador, "tableroJugador");
    VerificarAnillo(e.tableroMaquina, "tableroMaquina");
    VerificarFlotaJugador(e);
    VerificarFlotaMaquina(e);
    VerificarTirosMaquina(e);
    VerificarContadores(e);
    VerificarCopia(e, ventana);
}

}  // namespace olvenca::simulacion

/*
 * Plays whole games against a Partida with events drawn from a seed and checks the game's rules as
 * it goes. Simulador owns the recording window, the engine's random source and the engine, and is
 * also the event pump the engine calls back into. Each game has a stretch of arbitrary events,
 * then directed moves until someone wins, then a restart. After each top-level step the board,
 * fleet, shot, counter and screen checks compare the engine's state with itself and with the
 * window; the first broken rule is thrown as Falla. Simular turns that exception into a message
 * with the seed, game and step, so the same arguments repeat the run.
 */
#include "Simulacion.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/AreaLibre.h"
#include "engine/Partida.h"
#include "engine/Textos.h"
#include "runtime/Numeros.h"
#include "tests/apoyo/VistaGrabadora.h"

namespace olvenca::simulacion {

namespace {

// A search that draws this often in one step has lost its way.
constexpr long kSorteosPorPaso = 1'000'000;
// Steps one game may take once both sides keep firing.
constexpr int kPasosParaTerminar = 5'000;

// Thrown by the checks and by AzarContado. Simular catches it as std::exception, so it ends the
// whole run and not just the current game.
struct Falla : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The engine's random source: a seeded sequence with a limit on the draws of one step, so a search
// that can't finish becomes a reported failure instead of a hang.
class AzarContado final : public FuenteAleatoria {
  public:
    explicit AzarContado(std::uint64_t semilla) : generador_(semilla) {}
    // Does nothing on purpose: reseeding here would make a run depend on more than its seed, and a
    // reported failure couldn't be replayed.
    void SembrarAleatorio() override {}
    double Aleatorio() override {
        // Counts before comparing, so the millionth draw of a step still passes and the next one
        // throws.
        if (++sorteos_ > kSorteosPorPaso) {
            throw Falla("an operation drew more than a million values: endless search");
        }
        // The distribution is a temporary; the state that carries over from draw to draw is all in
        // generador_.
        return std::uniform_real_distribution<double>(0.0, 1.0)(generador_);
    }
    // Has to be called before each top-level step; otherwise the draws of separate steps add up
    // and a long run fails without any endless search. Events nested in a step don't call it, so
    // they share the outer step's limit.
    void NuevoPaso() { sorteos_ = 0; }

  private:
    std::mt19937_64 generador_;
    long sorteos_ = 0;
};

// What can happen to the window from outside. EventoCualquiera picks one by weight and Aplicar
// turns it into engine calls or a change of the window's inputs.
enum class Evento {
    ClicDerecha,
    ClicIzquierda,
    TicTimer1,
    TicTimer2,
    ElegirOpcion,
    CambiarCasilla,
    Reiniciar,
    MisBarcos,
    MenuTrucos,
    Enter,
    EscribirClave,
};

// ---- Reading a board back into ships ----------------------------------------

struct Barco {
    // (row, column) pairs. Barcos hands them over sorted, which EsRecto relies on when it takes
    // the first and last as the ship's two ends.
    std::vector<std::pair<int, int>> celdas;
    std::string texto;
};

// Ships never touch, not even at a corner, so each group of occupied cells
// joined along sides or corners is one ship (or what the hits left of one).
std::vector<Barco> Barcos(const Tablero& tablero) {
    std::vector<Barco> barcos;
    // A cell is marked when it is queued, not when it is taken out, so no cell enters pendientes
    // twice or belongs to two ships.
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
            // The group's first cell sets the text. Another text in the same group means that two
            // ships touch or that a cell was overwritten.
            if (tablero.Leer(f, c) != barco.texto) {
                throw Falla("one ship holds two texts");
            }
            for (int df = -1; df <= 1; ++df) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nf = f + df;
                    const int nc = c + dc;
                    // Without this test a neighbour past the edge would wrap into another row:
                    // from (3, 9), column 10 gives 3 * 10 + 10 = 40, which is cell (4, 0).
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
        // The flood fill visits cells in stack order; sorting puts them by row, then by column.
        std::sort(barco.celdas.begin(), barco.celdas.end());
        barcos.push_back(std::move(barco));
    }
    return barcos;
}

// Straight and gapless, in one row or one column.
bool EsRecto(const Barco& barco, bool& horizontal) {
    // Needs at least one cell, in sorted order. Barcos ensures both, as each group starts from an
    // occupied cell.
    const auto [f0, c0] = barco.celdas.front();
    const auto [f1, c1] = barco.celdas.back();
    const auto largo = static_cast<int>(barco.celdas.size());
    // A single cell counts as horizontal, so callers can't read an orientation from a ship of one
    // cell.
    horizontal = f0 == f1;
    if (horizontal) {
        // In sorted order equal first and last rows mean that all cells share that row, so the
        // span equals the count only without gaps: columns 4, 5, 7 span 4 but count 3.
        return c1 - c0 + 1 == largo;
    }
    return c0 == c1 && f1 - f0 + 1 == largo;
}

// The rule's text is built only when the rule is broken: these checks run
// after every step of millions.
template <typename Regla>
void Exigir(bool condicion, Regla&& regla) {
    if (!condicion) {
        // A rule comes either as a lambda that builds its text or as a plain literal. The choice
        // is made at compile time, because only one of the two branches compiles for a given type.
        if constexpr (std::is_invocable_v<Regla>) {
            throw Falla(regla());
        } else {
            throw Falla(std::string(regla));
        }
    }
}

// ---- The rules checked after every step --------------------------------------

void VerificarAnillo(const Tablero& tablero, const char* nombre) {
    // Running from -1 to kLado takes in the four corners of the ring as well as its sides.
    for (int k = -1; k <= kLado; ++k) {
        Exigir(tablero.Leer(-1, k).empty() && tablero.Leer(kLado, k).empty() &&
                   tablero.Leer(k, -1).empty() && tablero.Leer(k, kLado).empty(),
               [&] { return std::string("the ring of ") + nombre + " was written"; });
    }
}

// The player's board keeps its ships whole after hits, which show on the grid alone. That is why
// the ship count and the sizes can be compared exactly here, unlike in VerificarFlotaMaquina.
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
        // The text must name the ship's own length after a blank, so three cells must read " 3" in
        // either orientation.
        Exigir(barco.texto == TextoConEspacio(static_cast<int>(barco.celdas.size())),
               [&] { return "a ship of the player has the text '" + barco.texto + "'"; });
        Exigir(tamanos.insert(barco.celdas.size()).second, "two ships of the player share a size");
    }
    for (int i = 0; i < kCeldas; ++i) {
        const auto& celda = e.grillaJugador[static_cast<std::size_t>(i)];
        const std::string& tablero = e.tableroJugador.Leer(i / kLado, i % kLado);
        // A grid cell is in one of three states: not fired at, with the board's text in an unfired
        // colour; hit, where a board cell " 3" shows "H 3" in red; or missed, a blue "." over an
        // empty cell.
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

// Hits remove cells from the computer's board, so a group found by Barcos may be just a piece of a
// ship. The checks therefore add up cells by the size in the text and tie the total to the
// player's hits.
void VerificarFlotaMaquina(const EstadoPartida& e) {
    const auto barcos = Barcos(e.tableroMaquina);
    if (!e.flotaMaquinaUbicada) {
        Exigir(barcos.empty(), "a ship of the computer stands before its fleet was placed");
        return;
    }
    int celdas = 0;
    // Indexed by ship size, 1 to 5; entry 0 stays unused.
    std::array<int, 6> porTamano{};
    for (const auto& barco : barcos) {
        bool horizontal = false;
        Exigir(EsRecto(barco, horizontal), "a ship of the computer is not straight");
        const double valor = ValorNumerico(barco.texto);
        // The range is tested before the cast, so a text with a huge number is refused without
        // converting it to int.
        Exigir(valor >= 1 && valor <= 5 && valor == static_cast<int>(valor),
               [&] { return "a ship of the computer has the text '" + barco.texto + "'"; });
        const int tamano = static_cast<int>(valor);
        // The computer's texts carry the orientation: " 4" is a horizontal ship of size 4 and "4"
        // a vertical one.
        const bool conBlanco = barco.texto == TextoConEspacio(tamano);
        Exigir(conBlanco || barco.texto == TextoSinEspacio(tamano),
               [&] { return "odd ship text '" + barco.texto + "'"; });
        // A lone cell may be what is left of a vertical ship, and EsRecto calls it horizontal, so
        // the comparison needs two cells or more.
        if (barco.celdas.size() >= 2) {
            Exigir(conBlanco == horizontal, "a ship's text doesn't match its orientation");
        }
        if (!conBlanco) {
            Exigir(barco.celdas.back().first <= 8, "a vertical ship of the computer reaches row 9");
        }
        // Adds up the pieces: a ship of size 5 hit in its middle cell is read as two groups of 2,
        // giving 4 here.
        porTamano[static_cast<std::size_t>(tamano)] += static_cast<int>(barco.celdas.size());
        celdas += static_cast<int>(barco.celdas.size());
    }
    for (int tamano = 1; tamano <= 5; ++tamano) {
        Exigir(porTamano[static_cast<std::size_t>(tamano)] <= tamano, [&] {
            return "more cells of size " + std::to_string(tamano) + " than the ship has";
        });
    }
    // The fleet has 5 + 4 + 3 + 2 + 1 = 15 cells and each hit takes one off the board, so after 6
    // hits 9 cells must remain.
    Exigir(celdas + e.aciertosJugador == 15, [&] {
        return "the computer's fleet and the player's hits add up to " +
               std::to_string(celdas + e.aciertosJugador);
    });
    // Before the first hit the ships are still whole, so the upper limits above can be tightened
    // to exact sizes.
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
    // Comes first because the loop below uses this count to index historialTiros.
    Exigir(e.tirosMaquina <= 100, "the computer fired more than 100 times");
    // While pasoMaquina is 1 the newest shot is counted but not yet on the grid, so it is left
    // out: with tirosMaquina at 7, six shots are checked, at entries 1 to 6. Entry 0 isn't used.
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
        // Hits are the texts that start with 'H' and misses the exact text ".". Ship texts start
        // with a blank, so an unfired ship cell counts as neither.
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
        // Entry k belongs to the ship of size k + 2, so the limits are 2, 3, 4 and 5 hits.
        Exigir(e.golpesEnMaquina[k] <= k + 2 && e.golpesEnJugador[k] <= k + 2,
               "more hits on a ship than its size");
    }
    Exigir(e.fallosCazando >= 0 && e.fallosCazando <= 5, "fallosCazando out of 0..5");
    Exigir(e.tamanoBarco >= 1 && e.tamanoBarco <= 5, "tamanoBarco out of 1..5");
    Exigir(e.barcosPuestos <= 5, "more than five ships of the player");
    // None chosen is allowed too: that is the state once the fifth ship is placed.
    Exigir(std::count(e.opcionElegida.begin(), e.opcionElegida.end(), true) <= 1,
           "two options chosen");
    // A finished game must stand still: both timers off, no turn for the player, and one side with
    // all 15 cells hit.
    if (e.finDelJuego) {
        Exigir(!e.relojActivo[0] && !e.relojActivo[1], "a timer runs after the game ended");
        Exigir(e.turno == 0, "the player has the turn in a finished game");
        Exigir(e.aciertosJugador == 15 || e.aciertosMaquina == 15, "a game ended without a win");
    }
}

// The engine keeps its own copy of what it told the window to show. A difference means that a
// change reached one of the two and not the other.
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

// ---- The driver -------------------------------------------------------------

class Simulador final : public BombaDeEventos {
  public:
    // The event choices get a generator of their own, seeded differently from the engine's, so the
    // two sequences don't mirror each other. The callback and the engine are tied to this object's
    // address, so it must stay where it was built.
    explicit Simulador(std::uint64_t semilla)
        : azar_(semilla),
          eleccion_(semilla ^ 0x9E3779B97F4A7C15ULL),
          partida_(ventana_, azar_, *this) {
        ventana_.alAvisar = [this](const std::string&) { TicDetrasDeUnaCaja(); };
    }

    // The window is loaded once and later games start through Reiniciar, so state left over from
    // one game would show up in the next.
    Resultado Jugar(int partidas) {
        partida_.Cargar();
        Verificar();
        for (int n = 0; n < partidas; ++n) {
            // Zero steps is possible, which leaves the whole game to Terminar. This phase may
            // restart or even finish a game; partidasGanadas goes up just once per round, after
            // Terminar has seen an end.
            const int pasos = Entero(0, 300);
            for (int k = 0; k < pasos; ++k) {
                Paso(EventoCualquiera());
            }
            Terminar();
            ++resultado_.partidasGanadas;
            Paso(Evento::Reiniciar);
        }
        return resultado_;
    }

    // The engine calls this in the middle of an operation, so the event applied here re-enters it.
    // That event may pump again, and the depth limit of 2 stops the chain. No checks run here, as
    // the outer operation is only half done.
    void ProcesarEventos() override {
        // The window's pending events: now and then a click, a tick or a menu command.
        if (profundidad_ < 2 && Entero(0, 99) < 3) {
            ++profundidad_;
            Aplicar(EventoCualquiera());
            --profundidad_;
        }
    }

  private:
    // While a box is open no click gets through, but the timers may tick.
    void TicDetrasDeUnaCaja() {
        // At the depth limit the && skips the draw; otherwise a box lets a tick through half of
        // the time, from either timer.
        if (profundidad_ < 2 && Entero(0, 1) == 0) {
            ++profundidad_;
            Aplicar(Entero(0, 1) == 0 ? Evento::TicTimer1 : Evento::TicTimer2);
            --profundidad_;
        }
    }

    // Both ends are included, and desde must not exceed hasta. It draws from eleccion_, so the
    // choices of events use up none of the engine's values.
    int Entero(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(eleccion_);
    }

    Evento EventoCualquiera() {
        static constexpr std::array<std::pair<Evento, int>, 11> kPesos{{
            {Evento::ClicDerecha, 30},
            {Evento::ClicIzquierda, 25},
            {Evento::TicTimer1, 12},
            {Evento::TicTimer2, 20},
            {Evento::ElegirOpcion, 3},
            {Evento::CambiarCasilla, 3},
            {Evento::Reiniciar, 2},
            {Evento::MisBarcos, 1},
            {Evento::MenuTrucos, 1},
            {Evento::Enter, 2},
            {Evento::EscribirClave, 1},
        }};
        int total = 0;
        for (const auto& [evento, peso] : kPesos) {
            total += peso;
        }
        // Walks the table taking off each weight: the weights add up to 100, so a draw of 60
        // becomes 30 after the first entry and 5 after the second, which is below 12 and gives
        // TicTimer1.
        int tirada = Entero(0, total - 1);
        for (const auto& [evento, peso] : kPesos) {
            if (tirada < peso) {
                return evento;
            }
            tirada -= peso;
        }
        // The loop returns before this, since tirada starts below total; the function just needs a
        // value on this path.
        return Evento::ClicDerecha;
    }

    // One event as the window would raise it: only running timers tick, only
    // enabled controls take the user's input.
    void Aplicar(Evento evento) {
        // Counts the event even when a stopped timer or a disabled control keeps it from reaching
        // the engine.
        ++resultado_.eventos;
        const EstadoPartida& e = partida_.Estado();
        switch (evento) {
            case Evento::ClicDerecha:
                // Clicks aren't filtered by phase or turn: the engine itself has to ignore those
                // that come at the wrong time.
                partida_.UbicarBarco(Entero(0, kCeldas - 1));
                break;
            case Evento::ClicIzquierda:
                partida_.Disparar(Entero(0, kCeldas - 1));
                break;
            case Evento::TicTimer1:
                if (ventana_.Ve().reloj[0]) {
                    partida_.EsperarFlota();
                }
                break;
            case Evento::TicTimer2:
                if (ventana_.Ve().reloj[1]) {
                    partida_.TurnoMaquina();
                }
                break;
            case Evento::ElegirOpcion: {
                const int n = Entero(1, 5);
                if (ventana_.Ve().opcionHabilitada[static_cast<std::size_t>(n - 1)]) {
                    // The window's own choice changes before the engine hears of it, as with a
                    // user's click; VerificarCopia then expects both to agree.
                    ventana_.ElegidaPorElUsuario(n);
                    partida_.ElegirTamano(n);
                }
                break;
            }
            case Evento::CambiarCasilla: {
                const auto k = static_cast<std::size_t>(Entero(0, 2));
                // Box 2 is accepted without asking, and since it is tested first casillaHabilitada
                // is read here for boxes 0 and 1 alone. No engine call follows: the change is made
                // in the window's input state.
                if (k == 2 || ventana_.Ve().casillaHabilitada[k]) {
                    ventana_.casillas[k] = !ventana_.casillas[k];
                }
                break;
            }
            case Evento::Reiniciar:
                partida_.Reiniciar();
                break;
            case Evento::MisBarcos:
                partida_.MostrarMenuTrucos();
                break;
            case Evento::MenuTrucos:
                if (ventana_.Ve().menuTrucos) {
                    partida_.PedirClave();
                }
                break;
            case Evento::Enter:
                if (ventana_.Ve().clave) {
                    partida_.RevelarFlota();
                }
                break;
            case Evento::EscribirClave: {
                static const std::array<std::string, 4> kClaves{std::string(textos::kClaveTrucos),
                                                                "Go fish", " go fish", ""};
                // Only fills in the window's text; RevelarFlota is called by a separate Enter
                // event, which may come much later or not at all.
                ventana_.clave = kClaves[static_cast<std::size_t>(Entero(0, 3))];
                break;
            }
        }
        (void)e;
    }

    // One complete step. The draw limit is reset first and the record cleared last. paso_ goes up
    // before the checks, so a rule broken by this event is reported under its own number.
    void Paso(Evento evento) {
        azar_.NuevoPaso();
        Aplicar(evento);
        ++paso_;
        Verificar();
        ventana_.Olvidar();  // the checks read the screen; the record of calls would only grow
    }

    // Both sides keep firing until one wins.
    void Terminar() {
        // The state is read afresh each time round, because an event nested in a step may restart
        // the game or end it. The order of the cases matters: the player's fleet, then the
        // computer's, then whoever has the turn.
        for (int k = 0; !partida_.Estado().finDelJuego; ++k) {
            // Checked before moving, so a game gets at most 5,000 steps here, including those
            // spent on fleets that were abandoned.
            Exigir(k < kPasosParaTerminar, "a game in which both sides keep firing never ended");
            const EstadoPartida& e = partida_.Estado();
            if (e.barcosPuestos < 5) {
                UbicarDondeQuepa();
            } else if (ventana_.Ve().reloj[0]) {
                Paso(Evento::TicTimer1);
            } else if (e.turno == 7) {
                DispararSinRepetir();
            } else {
                Exigir(ventana_.Ve().reloj[1], "nobody can move: no timer runs and turno is 0");
                Paso(Evento::TicTimer2);
            }
        }
    }

    // A click where the chosen ship fits; a fleet that leaves no room for the
    // rest of it is abandoned for a new game.
    void UbicarDondeQuepa() {
        const EstadoPartida& e = partida_.Estado();
        const int tamano = e.tamanoBarco;
        // Box 0 sets the orientation. It is taken as it stands and not changed to make a ship fit.
        const bool horizontal = ventana_.casillas[0];
        std::vector<int> legales;
        for (int i = 0; i < kCeldas; ++i) {
            const int f = i / kLado;
            const int c = i % kLado;
            const auto fila = static_cast<std::uint8_t>(f);
            const auto columna = static_cast<std::uint8_t>(c);
            const auto largo = static_cast<std::int16_t>(tamano);
            // The edge is tested first, so the area functions are asked only about ships that lie
            // inside the grid: size 4 from column 6 ends the sum at 10 and passes, from column 7
            // it gives 11 and stops there.
            const bool cabe = horizontal
                                  ? c + tamano <= kLado &&
                                        AreaLibreHorizontal(e.tableroJugador, largo, fila, columna)
                                  : f + tamano <= kLado &&
                                        AreaLibreVertical(e.tableroJugador, largo, fila, columna);
            if (cabe) {
                legales.push_back(i);
            }
        }
        // Must return here: with an empty list the draw below would get the range 0 to -1.
        if (legales.empty()) {
            Paso(Evento::Reiniciar);
            return;
        }
        // Does the bookkeeping of Paso by hand, because the event ClicDerecha would draw some cell
        // of its own instead of a legal one.
        azar_.NuevoPaso();
        ++resultado_.eventos;
        partida_.UbicarBarco(
            legales[static_cast<std::size_t>(Entero(0, static_cast<int>(legales.size()) - 1))]);
        ++paso_;
        Verificar();
    }

    // Picks a cell by the colours of the left grid, where red and blue mark the shots already
    // made. Each shot thus uses up a new cell, which brings the game to an end.
    void DispararSinRepetir() {
        std::vector<int> libres;
        for (int i = 0; i < kCeldas; ++i) {
            const ColorCelda color =
                partida_.Estado().grillaMaquina[static_cast<std::size_t>(i)].color;
            if (color != ColorCelda::Rojo && color != ColorCelda::Azul) {
                libres.push_back(i);
            }
        }
        // Also guards the draw below, which needs at least one cell to choose from.
        Exigir(!libres.empty(), "the player has fired at every cell without winning");
        azar_.NuevoPaso();
        ++resultado_.eventos;
        partida_.Disparar(
            libres[static_cast<std::size_t>(Entero(0, static_cast<int>(libres.size()) - 1))]);
        ++paso_;
        Verificar();
    }

    // Expects the engine to be between operations, so it is called after a top-level step and not
    // from the nested events. The first broken rule throws and the later checks are skipped.
    void Verificar() {
        const EstadoPartida& e = partida_.Estado();
        VerificarAnillo(e.tableroJugador, "tableroJugador");
        VerificarAnillo(e.tableroMaquina, "tableroMaquina");
        VerificarFlotaJugador(e);
        VerificarFlotaMaquina(e);
        VerificarTirosMaquina(e);
        VerificarContadores(e);
        VerificarCopia(e, ventana_.Ve());
    }

  public:
    // Pasos and Parcial let Simular report how far the run got after an exception has cut Jugar
    // short.
    long Pasos() const { return paso_; }
    Resultado& Parcial() { return resultado_; }

  private:
    // The window and both generators are declared before partida_ because members are built in
    // this order, and the engine is given the window and azar_ when it is built.
    prueba::VistaGrabadora ventana_;
    AzarContado azar_;
    std::mt19937_64 eleccion_;
    Partida partida_;
    Resultado resultado_;
    // How many nested events are under way: 0 in a plain step, at most 2. Shared by the pump and
    // the box callback, so together they can't nest deeper.
    int profundidad_ = 0;
    long paso_ = 0;
};

}  // namespace

// Doesn't let a std::exception out: the caller looks at falla, which stays unset when the run
// completes. The counts reached so far are kept, and the game number is the one in progress: after
// two finished games the text says "game 3".
Resultado Simular(std::uint64_t semilla, int partidas) {
    Simulador simulador(semilla);
    try {
        return simulador.Jugar(partidas);
    } catch (const std::exception& falla) {  // a broken rule, or a push the window refuses
        Resultado resultado = simulador.Parcial();
        std::ostringstream texto;
        texto << "seed " << semilla << ", game " << resultado.partidasGanadas + 1 << ", step "
              << simulador.Pasos() << ": " << falla.what();
        resultado.falla = texto.str();
        return resultado;
    }
}

}  // namespace olvenca::simulacion

#include "Simulacion.h"

#include <array>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/AreaLibre.h"
#include "engine/Partida.h"
#include "engine/Textos.h"
#include "tests/apoyo/VistaGrabadora.h"
#include "tests/engine/secuencias/Verificaciones.h"

namespace olvenca::simulacion {

namespace {

// A search that draws this often in one step has lost its way.
constexpr long kSorteosPorPaso = 1'000'000;
// Steps one game may take once both sides keep firing.
constexpr int kPasosParaTerminar = 5'000;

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

    void Verificar() { VerificarReglas(partida_.Estado(), ventana_.Ve()); }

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

// The game engine: the whole state of a game and one operation for each event
// of the main window. It reaches the window only through Vista; randomness and
// event pumping are passed in, so a test can script every draw and run other
// operations from inside a search.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Operaciones.h"
#include "engine/Tablero.h"
#include "engine/Vista.h"
#include "runtime/Aleatorio.h"

namespace olvenca {

// Runs the window's pending events; the two searches call it at every attempt.
class BombaDeEventos {
  public:
    virtual ~BombaDeEventos() = default;
    virtual void ProcesarEventos() = 0;
};

// A cell the computer fired at.
struct Tiro {
    std::uint8_t fila = 0;
    std::uint8_t columna = 0;
};

// Each side's fleet: one ship of each size 1..5.
inline constexpr int kBarcosPorFlota = 5;

// Every computer shot of a game is kept, one per cell at most: entries
// 1..100, entry 0 never written.
inline constexpr int kEntradasHistorial = kCeldas + 1;

// EstadoPartida::turno's values.
inline constexpr std::uint8_t kTurnoDelJugador = 7;  // the player may fire
inline constexpr std::uint8_t kSinTurno = 0;

struct EstadoPartida {
    std::int16_t tamanoBarco = 0;
    Tablero tableroJugador;
    std::uint8_t barcosPuestos = 0;
    Tablero tableroMaquina;
    std::uint8_t turno = kSinTurno;
    std::uint8_t pasoMaquina = 0;
    std::uint8_t tirosMaquina = 0;
    std::array<Tiro, kEntradasHistorial> historialTiros{};
    std::uint8_t aciertosMaquina = 0;
    std::uint8_t aciertosJugador = 0;
    bool finDelJuego = false;
    std::array<std::uint8_t, 4> golpesEnMaquina{};  // sizes 2..5 at [size - 2]
    std::array<std::uint8_t, 4> golpesEnJugador{};  // sizes 2..5 at [size - 2]
    bool cazando = false;
    std::int16_t ultimaFila = 0;
    std::int16_t ultimaColumna = 0;
    std::int16_t fallosCazando = 0;

    // The engine's copy of what the window shows.
    std::array<Celda, kCeldas> grillaMaquina{};
    std::array<Celda, kCeldas> grillaJugador{};
    std::array<bool, 5> opcionHabilitada{true, true, true, true, true};  // option n at [n - 1]
    std::array<bool, 5> opcionElegida{true, false, false, false, false};
    std::array<bool, 2> casillaHabilitada{true, true};  // [Horizontal], [VerTamanos]
    std::string_view textoEstado;                       // one of the status constants, or empty
    std::string textoMensajes;
    std::array<bool, 2> relojActivo{false, false};  // [Timer1], [Timer2]

    // The computer's fleet of the current game stands complete.
    bool flotaMaquinaUbicada = false;
};

// The game's operations on the whole state of a game.
class Partida : public OperacionesDelJuego {
  public:
    // @pre the three objects outlive the Partida.
    Partida(Vista& vista, FuenteAleatoria& azar, BombaDeEventos& eventos);

    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    void Cargar() override;
    void ElegirTamano(int n) override;
    // A refused ship opens a box; a Timer1 tick meanwhile does nothing.
    void UbicarBarco(int indice) override;
    // Both timers are off while its boxes are open: Timer2 goes on only after
    // the hit's boxes, and the win switches it off before its box.
    void Disparar(int indice) override;
    // Does nothing while the fleet search runs or a box is open; the next tick
    // does the step.
    void EsperarFlota() override;
    // One step of the computer's turn. Does nothing while a step is running,
    // its target search and its boxes included; the next tick does the next step.
    void TurnoMaquina() override;
    // Timer2 is off before its box opens, and a Timer1 tick meanwhile does nothing.
    void Reiniciar() override;
    void Salir() override;
    void MostrarMenuTrucos() override;
    void PedirClave() override;
    void RevelarFlota() override;

    const EstadoPartida& Estado() const { return e_; }

  private:
    // Every box goes through here, so a tick that arrives while one is open can tell.
    void Avisar(std::string_view texto, EstiloMensaje estilo, std::string_view titulo);
    // Makes option K the chosen one, as the user's click on it would.
    void ElegirOpcion(int k);
    void PonerCeldaGrilla(Grilla grilla, int indice, std::string_view texto, ColorCelda color);
    // @pre texto is one of the status constants, or empty.
    void PonerEstado(std::string_view texto);
    void PonerMensaje(std::string_view texto);
    // "prefijo" then the cell as "fila,columna".
    void PonerTiro(std::string_view prefijo, int fila, int columna);
    void PonerReloj(Reloj reloj, bool activo);
    void PonerCasilla(Casilla casilla, bool habilitada);

    // Places a ship of tamanoBarco at (fila, columna), or says why not.
    bool ColocarBarcoJugador(int fila, int columna, bool horizontal);
    void PasarEleccion(int n);

    // False when a new game abandoned the placement halfway.
    bool UbicarFlotaMaquina();
    // False when a new game abandoned the shot during its search.
    bool DispararMaquina();
    enum class Busqueda { Elegido, Abandonada, SinBlanco };
    // Picks the computer's target: a cell not fired at in this game.
    Busqueda ElegirBlanco(int& fila, int& columna);
    bool YaDisparado(int fila, int columna) const;
    bool CazaSinSalida() const;
    int Sortear(double escala);

    Vista& vista_;
    FuenteAleatoria& azar_;
    BombaDeEventos& eventos_;
    EstadoPartida e_;

    // Re-entrancy through ProcesarEventos and through ticks let in behind a
    // box: the fleet search and the computer's turn each run at most once at a
    // time, and a new game abandons any search it interrupts.
    std::uint64_t numeroPartida_ = 0;
    bool ubicandoFlota_ = false;
    bool turnoEnCurso_ = false;
    bool avisoAbierto_ = false;
};

}  // namespace olvenca

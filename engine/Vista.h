// What the engine needs of the main window. The window implements it; nothing
// here calls back into Partida.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Plataforma.h"

namespace olvenca {

// Background colours of a grid cell, as platform colour values: 0x00BBGGRR for a
// plain colour, the high bit set for a system colour whose index is the low byte.
enum class ColorCelda : std::uint32_t {
    Inicial = 0x8000000F,  // system colour 15, button face: every cell when the window opens
    Menu = 0x80000004,     // system colour 4, menu: every cell after a new game
    Rojo = 0x000000FF,     // a hit
    Azul = 0x00FF0000,     // a miss
};

// One visible grid cell.
struct Celda {
    std::string texto;
    ColorCelda color = ColorCelda::Inicial;

    friend bool operator==(const Celda&, const Celda&) = default;
};

// The two visible grids: grillaMaquina on the left (where the player fires) and
// grillaJugador on the right (the player's fleet).
enum class Grilla { Maquina, Jugador };

// The three check boxes: "Horizontal", "Ver tamaño de los barcos tocados" and
// "Nivel de dificultad alto". Only the first two can be disabled.
enum class Casilla { Horizontal, VerTamanos, DificultadAlta };

// Timer1 drives EsperarFlota, Timer2 drives TurnoMaquina, each every 1000 ms.
enum class Reloj { Timer1, Timer2 };

class Vista {
  public:
    virtual ~Vista() = default;

    // The texts are the caller's: read them during the call, never keep the view.
    virtual void PonerCelda(Grilla grilla, int indice, std::string_view texto,
                            ColorCelda color) = 0;
    virtual void PonerEstado(std::string_view texto) = 0;
    virtual void PonerMensaje(std::string_view texto) = 0;
    // A modal message box: blocks the caller until the user closes it. The
    // view may go on delivering timer ticks meanwhile (a plain modal box lets
    // them through): a tick that reaches the engine while one of its boxes is
    // open does nothing, and the timer's next tick after the box does its
    // step. Clicks and menu commands must not reach the engine meanwhile.
    virtual void Avisar(std::string_view texto, EstiloMensaje estilo, std::string_view titulo) = 0;
    // Shows option button n (1..5) enabled or not, chosen or not. It only shows:
    // it must not report a choice back.
    virtual void PonerOpcion(int n, bool habilitada, bool elegida) = 0;
    // Enables or disables Horizontal or VerTamanos; the check mark stays.
    virtual void PonerCasilla(Casilla casilla, bool habilitada) = 0;
    virtual bool LeerCasilla(Casilla casilla) = 0;
    // Once switched on, the first tick comes one interval later.
    virtual void PonerReloj(Reloj reloj, bool activo) = 0;
    virtual void PonerMenuTrucos(bool visible) = 0;
    // Shows or hides the reveal text box and its button "enter" together.
    virtual void PonerClave(bool visible) = 0;
    virtual std::string LeerClave() = 0;
    virtual void PonerTitulo(std::string_view texto) = 0;
    // Ends the program at once; no further operation runs.
    virtual void Terminar() = 0;
};

}  // namespace olvenca

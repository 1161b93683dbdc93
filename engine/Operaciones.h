// The game's operations, one for each event of the main window. The window
// calls nothing else of the game, so a test can put a recorder in its place.
#pragma once

namespace olvenca {

class OperacionesDelJuego {
  public:
    virtual ~OperacionesDelJuego() = default;

    // The window is loaded.
    virtual void Cargar() = 0;
    // Option button n (1..5) chosen by the user.
    virtual void ElegirTamano(int n) = 0;
    // Cell indice of the right-hand grid clicked.
    virtual void UbicarBarco(int indice) = 0;
    // Cell indice of the left-hand grid clicked.
    virtual void Disparar(int indice) = 0;
    // Tick of Timer1.
    virtual void EsperarFlota() = 0;
    // Tick of Timer2.
    virtual void TurnoMaquina() = 0;
    // "Reiniciar": abandons the game in progress, in any state.
    virtual void Reiniciar() = 0;
    // "Salir" or the window closed.
    virtual void Salir() = 0;
    // "Mis barcos" clicked.
    virtual void MostrarMenuTrucos() = 0;
    // The menu "Trucos" chosen.
    virtual void PedirClave() = 0;
    // "enter" clicked.
    virtual void RevelarFlota() = 0;
};

}  // namespace olvenca

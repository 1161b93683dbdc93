// The two fixed sequences of message boxes of the menu "Ayuda": the help (F1)
// and the version history (F8). Each box opens when the one before it has been
// closed, in any way; neither sequence touches the game.
#pragma once

#include <string>
#include <vector>

#include "runtime/Plataforma.h"

namespace olvenca::ui {

struct CuadroFijo {
    std::string titulo;
    EstiloMensaje estilo;
    std::string texto;
};

// The six boxes of the help and the nine of the history, in order.
const std::vector<CuadroFijo>& CuadrosDeAyuda();
const std::vector<CuadroFijo>& CuadrosDeEvolucion();

void MostrarAyuda(ServiciosDeVentanas& ventanas);
void MostrarEvolucion(ServiciosDeVentanas& ventanas);

}  // namespace olvenca::ui

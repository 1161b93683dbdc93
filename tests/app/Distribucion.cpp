// Prints, as lines of a shell script that the tests of the real program
// source, what they look for on the screen: the windows' sizes, the grids'
// cells and the controls whose texts come nearest their edges, in pixels at
// scale 1, and the windows' titles. The build runs it when it configures, so
// the scripts follow the layout the windows use.
#include <cstdio>
#include <string_view>

#include "engine/Textos.h"
#include "ui/Distribucion.h"

namespace {

using olvenca::ui::Lugar;
using olvenca::ui::Pixeles;

void Numero(const char* nombre, int twips) {
    std::printf("%s=%d\n", nombre, Pixeles(twips));
}

void Tamano(const char* nombre, int ancho, int alto) {
    std::printf("%s=%dx%d\n", nombre, ancho, alto);
}

// "x y width height"
void Rectangulo(const char* nombre, Lugar lugar) {
    std::printf("%s='%d %d %d %d'\n", nombre, Pixeles(lugar.x), Pixeles(lugar.y),
                Pixeles(lugar.ancho), Pixeles(lugar.alto));
}

// @pre texto holds no single quote.
void Texto(const char* nombre, std::string_view texto) {
    std::printf("%s='%.*s'\n", nombre, static_cast<int>(texto.size()), texto.data());
}

}  // namespace

int main() {
    namespace splash = olvenca::ui::splash;
    namespace form1 = olvenca::ui::form1;
    namespace acerca = olvenca::ui::acerca;
    namespace textos = olvenca::textos;
    std::puts("# The windows' layout in pixels at scale 1 and their titles.");
    // The splash's whole window, border included; the game window's client area.
    Tamano("splash_size", Pixeles(splash::kAnchoCliente) + 2 * splash::kBorde,
           Pixeles(splash::kAltoCliente) + 2 * splash::kBorde);
    Tamano("game_client_size", Pixeles(form1::kAnchoCliente), Pixeles(form1::kAltoCliente));
    // The About window's client corner on the screen, "x,y".
    std::printf("about_place=%d,%d\n", Pixeles(acerca::kXEnPantalla),
                Pixeles(acerca::kYEnPantalla));
    // The grids in the client area: the top-left corner of each one's first cell.
    Numero("cell_step", form1::kPasoCelda);
    Numero("cell_side", form1::kLadoCelda);
    Numero("left_grid_x", form1::kXGrillaMaquina);
    Numero("right_grid_x", form1::kXGrillaJugador);
    Numero("grids_y", form1::kYGrillas);
    Rectangulo("status_line", form1::kLineaEstado);
    Rectangulo("sizes_checkbox", form1::kCasillaVerTamanos);
    Rectangulo("left_grid_caption", form1::kTituloMaquina);
    Rectangulo("right_grid_caption", form1::kTituloJugador);
    Texto("splash_title", textos::kTituloOlvenca);
    Texto("about_title", textos::kTituloAcerca);
    return 0;
}

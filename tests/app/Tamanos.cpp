// Prints the windows' sizes in pixels as the X server sees them, from the
// layout numbers the windows use: the splash's whole window and the game
// window's client area, each WIDTHxHEIGHT, and the About window's client
// corner on the screen, X,Y. The build runs it when it
// configures and hands the sizes to the scripts of the real program's tests.
#include <cstdio>

#include "ui/Distribucion.h"

int main() {
    namespace splash = olvenca::ui::splash;
    namespace form1 = olvenca::ui::form1;
    using olvenca::ui::Pixeles;
    namespace acerca = olvenca::ui::acerca;
    std::printf("%dx%d %dx%d %d,%d\n", Pixeles(splash::kAnchoCliente) + 2 * splash::kBorde,
                Pixeles(splash::kAltoCliente) + 2 * splash::kBorde, Pixeles(form1::kAnchoCliente),
                Pixeles(form1::kAltoCliente), Pixeles(acerca::kXEnPantalla),
                Pixeles(acerca::kYEnPantalla));
    return 0;
}

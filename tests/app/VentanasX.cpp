// Drives the real program under X for the smoke test: waits for the splash
// (a captionless window named "Olvenca", of the splash's size), then for the
// game window and for the keyboard to be on it, and closes that one as a
// window manager's close box does, with WM_DELETE_WINDOW.
// Usage: olvenca_ventanas_x TITLE, TITLE the game window's. Exits 0 when every
// step happened in time.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/Textos.h"
#include "tests/app/X.h"
#include "ui/Distribucion.h"

namespace {

using olvenca::pruebas::Respuesta;
using olvenca::pruebas::Ventana;
using olvenca::pruebas::X;
using std::chrono::milliseconds;

// Whether the keyboard focus is on `w` or inside it.
bool TieneElTeclado(X& x, xcb_window_t w) {
    Respuesta<xcb_get_input_focus_reply_t> foco(
        xcb_get_input_focus_reply(x.Conexion(), xcb_get_input_focus(x.Conexion()), nullptr),
        &std::free);
    for (xcb_window_t v = foco ? foco->focus : xcb_window_t{XCB_NONE};
         v != XCB_NONE && v != XCB_INPUT_FOCUS_POINTER_ROOT && v != x.Raiz();) {
        if (v == w) {
            return true;
        }
        Respuesta<xcb_query_tree_reply_t> arbol(
            xcb_query_tree_reply(x.Conexion(), xcb_query_tree(x.Conexion(), v), nullptr),
            &std::free);
        v = arbol ? arbol->parent : xcb_window_t{XCB_NONE};
    }
    return false;
}

bool EsperarTeclado(X& x, xcb_window_t w, milliseconds plazo) {
    const auto fin = std::chrono::steady_clock::now() + plazo;
    while (std::chrono::steady_clock::now() < fin) {
        if (TieneElTeclado(x, w)) {
            return true;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
    std::fprintf(stderr, "the game window never got the keyboard\n");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: olvenca_ventanas_x TITLE\n");
        return 2;
    }
    X x;
    if (!x.Valida()) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    namespace splash = olvenca::ui::splash;
    using olvenca::ui::Pixeles;
    if (!x.Esperar(std::string(olvenca::textos::kTituloOlvenca), milliseconds(15000),
                   Pixeles(splash::kAnchoCliente) + 2 * splash::kBorde,
                   Pixeles(splash::kAltoCliente) + 2 * splash::kBorde)) {
        return 1;
    }
    std::puts("splash shown");
    const std::optional<Ventana> juego = x.Esperar(argv[1], milliseconds(10000));
    if (!juego) {
        return 1;
    }
    std::puts("game window shown");

    // No window manager hands out the keyboard here: the program must take it
    // itself, or F1, F4, F8 and F12 do nothing until a click.
    if (!EsperarTeclado(x, juego->id, milliseconds(5000))) {
        return 1;
    }
    std::puts("game window has the keyboard");

    // The connection makes a round trip before it closes, so the message is
    // not lost on a loaded machine.
    x.Cerrar(*juego);
    return 0;
}

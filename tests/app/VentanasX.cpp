// Drives the real program under X for the smoke test: waits for the splash
// (a captionless window named "Olvenca", of the splash's size), then for the game window
// "Olvenca 1.7" and for the keyboard to be on it, and closes that one as a
// window manager's close box does, with WM_DELETE_WINDOW. Exits 0 when every
// step happened in time.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "ui/Distribucion.h"

namespace {

struct Conexion {
    xcb_connection_t* c;
    xcb_screen_t* pantalla;
};

xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nombre), nombre), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Nombre(xcb_connection_t* c, xcb_window_t w) {
    for (xcb_atom_t propiedad : {Atomo(c, "_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(
                c, xcb_get_property(c, 0, w, propiedad, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr),
            &std::free);
        if (r && xcb_get_property_value_length(r.get()) > 0) {
            return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                               static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
        }
    }
    return {};
}

// A viewable top-level window with that name (and size, when given).
std::optional<xcb_window_t> Buscar(const Conexion& x, const std::string& nombre, int ancho,
                                   int alto) {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> arbol(
        xcb_query_tree_reply(x.c, xcb_query_tree(x.c, x.pantalla->root), nullptr), &std::free);
    if (!arbol) {
        return std::nullopt;
    }
    const xcb_window_t* hijos = xcb_query_tree_children(arbol.get());
    for (int i = 0; i < xcb_query_tree_children_length(arbol.get()); ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> atributos(
            xcb_get_window_attributes_reply(x.c, xcb_get_window_attributes(x.c, hijos[i]), nullptr),
            &std::free);
        if (!atributos || atributos->map_state != XCB_MAP_STATE_VIEWABLE ||
            Nombre(x.c, hijos[i]) != nombre) {
            continue;
        }
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometria(
            xcb_get_geometry_reply(x.c, xcb_get_geometry(x.c, hijos[i]), nullptr), &std::free);
        if (ancho == 0 || (geometria && geometria->width == ancho && geometria->height == alto)) {
            return hijos[i];
        }
    }
    return std::nullopt;
}

std::optional<xcb_window_t> Esperar(const Conexion& x, const std::string& nombre, int ancho,
                                    int alto, std::chrono::milliseconds plazo) {
    const auto fin = std::chrono::steady_clock::now() + plazo;
    while (std::chrono::steady_clock::now() < fin) {
        if (auto w = Buscar(x, nombre, ancho, alto)) {
            return w;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "no window \"%s\" appeared\n", nombre.c_str());
    return std::nullopt;
}

// Whether the keyboard focus is on `w` or inside it.
bool TieneElTeclado(const Conexion& x, xcb_window_t w) {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> foco(
        xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr), &std::free);
    for (xcb_window_t v = foco ? foco->focus : xcb_window_t{XCB_NONE};
         v != XCB_NONE && v != XCB_INPUT_FOCUS_POINTER_ROOT && v != x.pantalla->root;) {
        if (v == w) {
            return true;
        }
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> arbol(
            xcb_query_tree_reply(x.c, xcb_query_tree(x.c, v), nullptr), &std::free);
        v = arbol ? arbol->parent : xcb_window_t{XCB_NONE};
    }
    return false;
}

bool EsperarTeclado(const Conexion& x, xcb_window_t w, std::chrono::milliseconds plazo) {
    const auto fin = std::chrono::steady_clock::now() + plazo;
    while (std::chrono::steady_clock::now() < fin) {
        if (TieneElTeclado(x, w)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "the game window never got the keyboard\n");
    return false;
}

}  // namespace

int main() {
    Conexion x{xcb_connect(nullptr, nullptr), nullptr};
    if (xcb_connection_has_error(x.c) != 0) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    x.pantalla = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data;
    using std::chrono::milliseconds;

    namespace splash = olvenca::ui::splash;
    using olvenca::ui::Pixeles;
    if (!Esperar(x, "Olvenca", Pixeles(splash::kAnchoCliente) + 2 * splash::kBorde,
                 Pixeles(splash::kAltoCliente) + 2 * splash::kBorde, milliseconds(15000))) {
        return 1;
    }
    std::puts("splash shown");
    const auto juego = Esperar(x, "Olvenca 1.7", 0, 0, milliseconds(10000));
    if (!juego) {
        return 1;
    }
    std::puts("game window shown");

    // No window manager hands out the keyboard here: the program must take it
    // itself, or F1, F4, F8 and F12 do nothing until a click.
    if (!EsperarTeclado(x, *juego, milliseconds(5000))) {
        return 1;
    }
    std::puts("game window has the keyboard");

    xcb_client_message_event_t cerrar{};
    cerrar.response_type = XCB_CLIENT_MESSAGE;
    cerrar.format = 32;
    cerrar.window = *juego;
    cerrar.type = Atomo(x.c, "WM_PROTOCOLS");
    cerrar.data.data32[0] = Atomo(x.c, "WM_DELETE_WINDOW");
    cerrar.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x.c, 0, *juego, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&cerrar));
    // A round trip: the server has handled the message before we go. Closing
    // the connection right after the send lost it on a loaded machine.
    std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
    xcb_disconnect(x.c);
    return 0;
}

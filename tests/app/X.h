// What the X drivers of the tests share: one connection to the display, its
// top-level windows by name, and the close box's WM_DELETE_WINDOW. Plain XCB,
// header only.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace olvenca::pruebas {

template <typename T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

struct Ventana {
    xcb_window_t id;
    std::string nombre;
    int x, y, ancho, alto;
    bool superpuesta;  // override-redirect: a menu or a tooltip
};

class X {
  public:
    X() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_) == 0) {
            raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        }
    }
    // A round trip first: the server handles the last key or message before
    // the connection goes; closing right after a send can lose it under load.
    ~X() {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        xcb_disconnect(c_);
    }
    X(const X&) = delete;
    X& operator=(const X&) = delete;

    bool Valida() const { return xcb_connection_has_error(c_) == 0; }
    xcb_connection_t* Conexion() const { return c_; }
    xcb_window_t Raiz() const { return raiz_; }

    // The viewable top-level windows, from the bottom of the stack up.
    std::vector<Ventana> Ventanas() {
        std::vector<Ventana> ventanas;
        Respuesta<xcb_query_tree_reply_t> arbol(
            xcb_query_tree_reply(c_, xcb_query_tree(c_, raiz_), nullptr), &std::free);
        if (!arbol) {
            return ventanas;
        }
        const xcb_window_t* hijos = xcb_query_tree_children(arbol.get());
        for (int i = 0; i < xcb_query_tree_children_length(arbol.get()); ++i) {
            Respuesta<xcb_get_window_attributes_reply_t> atributos(
                xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, hijos[i]),
                                                nullptr),
                &std::free);
            Respuesta<xcb_get_geometry_reply_t> g(
                xcb_get_geometry_reply(c_, xcb_get_geometry(c_, hijos[i]), nullptr), &std::free);
            if (!atributos || !g || atributos->map_state != XCB_MAP_STATE_VIEWABLE) {
                continue;
            }
            ventanas.push_back({hijos[i], Nombre(hijos[i]), g->x, g->y, g->width, g->height,
                                atributos->override_redirect != 0});
        }
        return ventanas;
    }

    // A window with that name that is no menu, and of that size when one is given.
    std::optional<Ventana> Buscar(const std::string& nombre, int ancho = 0, int alto = 0) {
        for (const Ventana& v : Ventanas()) {
            if (v.nombre == nombre && !v.superpuesta &&
                (ancho == 0 || (v.ancho == ancho && v.alto == alto))) {
                return v;
            }
        }
        return std::nullopt;
    }

    std::optional<Ventana> Esperar(const std::string& nombre, std::chrono::milliseconds plazo,
                                   int ancho = 0, int alto = 0) {
        const auto fin = std::chrono::steady_clock::now() + plazo;
        while (std::chrono::steady_clock::now() < fin) {
            if (auto v = Buscar(nombre, ancho, alto)) {
                return v;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::fprintf(stderr, "no window \"%s\" appeared\n", nombre.c_str());
        return std::nullopt;
    }

    // WM_DELETE_WINDOW, as a window manager sends it for the close box.
    void Cerrar(const Ventana& v) {
        xcb_client_message_event_t cerrar{};
        cerrar.response_type = XCB_CLIENT_MESSAGE;
        cerrar.format = 32;
        cerrar.window = v.id;
        cerrar.type = Atomo("WM_PROTOCOLS");
        cerrar.data.data32[0] = Atomo("WM_DELETE_WINDOW");
        cerrar.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, v.id, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&cerrar));
        xcb_flush(c_);
    }

  private:
    xcb_atom_t Atomo(const char* nombre) {
        Respuesta<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(
                c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(nombre)), nombre),
                nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::string Nombre(xcb_window_t w) {
        for (xcb_atom_t propiedad : {Atomo("_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            Respuesta<xcb_get_property_reply_t> r(
                xcb_get_property_reply(
                    c_, xcb_get_property(c_, 0, w, propiedad, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                    nullptr),
                &std::free);
            if (r && xcb_get_property_value_length(r.get()) > 0) {
                return std::string(
                    static_cast<const char*>(xcb_get_property_value(r.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
            }
        }
        return {};
    }

    xcb_connection_t* c_;
    xcb_window_t raiz_ = 0;
};

}  // namespace olvenca::pruebas

// Drives the real program under X as a user would, through the XTEST
// extension, and ends it with "Salir" at a random moment: a few random clicks
// on either grid, help and the About window, every message box answered with
// Enter, then F4, the menu "Archivo" > "Salir" or the close box. One run in
// ten types a key on the splash instead, which ends the program before the
// game window opens. Acts as the window manager too: it gives the focus to
// the window it types into.
// Usage: olvenca_salir_x SEED. Exits 0 when every step happened in time.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ui/Distribucion.h"

namespace {

using std::chrono::milliseconds;

template <typename T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

constexpr std::uint32_t kF1 = 0xFFBE;
constexpr std::uint32_t kF4 = 0xFFC1;
constexpr std::uint32_t kF12 = 0xFFC9;
constexpr std::uint32_t kIntro = 0xFF0D;
constexpr std::uint32_t kLetraA = 0x61;

namespace form1 = olvenca::ui::form1;
using olvenca::ui::kTwipsPorPixel;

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

    std::optional<Ventana> Buscar(const std::string& nombre) {
        for (const Ventana& v : Ventanas()) {
            if (v.nombre == nombre && !v.superpuesta) {
                return v;
            }
        }
        return std::nullopt;
    }

    std::optional<Ventana> Esperar(const std::string& nombre, milliseconds plazo) {
        const auto fin = std::chrono::steady_clock::now() + plazo;
        while (std::chrono::steady_clock::now() < fin) {
            if (auto v = Buscar(nombre)) {
                return v;
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
        std::fprintf(stderr, "no window \"%s\" appeared\n", nombre.c_str());
        return std::nullopt;
    }

    void Enfocar(const Ventana& v) {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, v.id, XCB_CURRENT_TIME);
        Mover(v.x + v.ancho / 2, v.y + v.alto / 2);
    }

    void Mover(int x, int y) {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, raiz_,
                            static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
        xcb_flush(c_);
        std::this_thread::sleep_for(milliseconds(20));
    }

    // A click as a hand makes it: the pointer rests on the spot a moment
    // first, and the button stays down for a moment.
    void Clic(int x, int y, milliseconds pausa = milliseconds(0)) {
        Mover(x, y);
        std::this_thread::sleep_for(pausa);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        std::this_thread::sleep_for(pausa);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

    bool Tecla(std::uint32_t simbolo) {
        const std::optional<xcb_keycode_t> codigo = Codigo(simbolo);
        if (!codigo) {
            std::fprintf(stderr, "no key for keysym 0x%x\n", simbolo);
            return false;
        }
        xcb_test_fake_input(c_, XCB_KEY_PRESS, *codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, *codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        return true;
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

    std::optional<xcb_keycode_t> Codigo(std::uint32_t simbolo) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int cuantos = setup->max_keycode - setup->min_keycode + 1;
        Respuesta<xcb_get_keyboard_mapping_reply_t> mapa(
            xcb_get_keyboard_mapping_reply(
                c_,
                xcb_get_keyboard_mapping(c_, setup->min_keycode,
                                         static_cast<std::uint8_t>(cuantos)),
                nullptr),
            &std::free);
        if (!mapa) {
            return std::nullopt;
        }
        const xcb_keysym_t* simbolos = xcb_get_keyboard_mapping_keysyms(mapa.get());
        const int porTecla = mapa->keysyms_per_keycode;
        for (int k = 0; k < cuantos; ++k) {
            if (simbolos[k * porTecla] == simbolo) {
                return static_cast<xcb_keycode_t>(setup->min_keycode + k);
            }
        }
        return std::nullopt;
    }

    xcb_connection_t* c_;
    xcb_window_t raiz_ = 0;
};

// Any window of the program but the game window, the About window and menus:
// a message box.
std::optional<Ventana> Cuadro(X& x) {
    for (const Ventana& v : x.Ventanas()) {
        if (!v.superpuesta && v.nombre != "Olvenca 1.7" && v.nombre != "Acerca del autor") {
            return v;
        }
    }
    return std::nullopt;
}

// Answers boxes with Enter until none has been open for a moment.
bool ContestarCuadros(X& x) {
    auto quieto = std::chrono::steady_clock::now();
    for (int respuestas = 0; respuestas < 200;) {
        if (auto cuadro = Cuadro(x)) {
            x.Enfocar(*cuadro);
            x.Tecla(kIntro);
            ++respuestas;
            std::this_thread::sleep_for(milliseconds(50));
            quieto = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - quieto > milliseconds(400)) {
            return true;
        } else {
            std::this_thread::sleep_for(milliseconds(20));
        }
    }
    std::fprintf(stderr, "boxes kept opening\n");
    return false;
}

std::optional<Ventana> Menu(X& x) {
    for (const Ventana& v : x.Ventanas()) {
        if (v.superpuesta) {
            return v;
        }
    }
    return std::nullopt;
}

std::optional<Ventana> AbrirArchivo(X& x, const Ventana& juego, double escala, int arriba) {
    for (int intento = 0; intento < 5; ++intento) {
        x.Enfocar(juego);
        x.Clic(juego.x + static_cast<int>(20 * kTwipsPorPixel * escala), (juego.y + arriba) / 2);
        const auto fin = std::chrono::steady_clock::now() + milliseconds(3000);
        while (std::chrono::steady_clock::now() < fin) {
            if (auto menu = Menu(x)) {
                std::this_thread::sleep_for(milliseconds(200));
                return menu;
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
    }
    return std::nullopt;
}

// Opens "Archivo" and clicks "Salir", the lower of its two items of one
// height. A click that Qt took for something else (the menu is still open
// after it, or closed with the program still there) is made again.
bool ElegirSalir(X& x, const Ventana& juego, double escala, int arriba) {
    for (int intento = 0; intento < 3; ++intento) {
        std::optional<Ventana> menu = Menu(x);
        if (!menu) {
            menu = AbrirArchivo(x, juego, escala, arriba);
        }
        if (!menu) {
            return false;
        }
        x.Clic(menu->x + menu->ancho / 2, menu->y + menu->alto * 3 / 4, milliseconds(300));
        const auto fin = std::chrono::steady_clock::now() + milliseconds(3000);
        while (std::chrono::steady_clock::now() < fin) {
            if (!x.Buscar("Olvenca 1.7")) {
                return true;
            }
            std::this_thread::sleep_for(milliseconds(50));
        }
        std::fprintf(stderr, "Salir in the menu missed (menu %dx%d+%d+%d), again\n", menu->ancho,
                     menu->alto, menu->x, menu->y);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: olvenca_salir_x SEED\n");
        return 2;
    }
    std::mt19937 azar(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    const auto entre = [&azar](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(azar);
    };
    X x;
    if (!x.Valida()) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    const auto splash = x.Esperar("Olvenca", milliseconds(30000));
    if (!splash) {
        return 1;
    }
    if (entre(0, 9) == 0) {
        x.Enfocar(*splash);
        x.Tecla(kLetraA);
        std::puts("typed a key on the splash");
        return 0;
    }

    auto juego = x.Esperar("Olvenca 1.7", milliseconds(30000));
    if (!juego) {
        return 1;
    }
    // Pixels per twip: the window's client area scales as a whole.
    const double escala = juego->ancho / static_cast<double>(form1::kAnchoCliente);
    const int arriba = juego->y + juego->alto - static_cast<int>(form1::kAltoCliente * escala);
    // The centre of a cell.
    const auto celda = [&](int xGrilla, int indice) {
        const int centro = form1::kLadoCelda / 2;
        return std::pair{
            juego->x +
                static_cast<int>((xGrilla + form1::kPasoCelda * (indice % 10) + centro) * escala),
            arriba + static_cast<int>(
                         (form1::kYGrillas + form1::kPasoCelda * (indice / 10) + centro) * escala)};
    };

    const int acciones = entre(0, 20);
    for (int a = 0; a < acciones; ++a) {
        std::this_thread::sleep_for(milliseconds(entre(0, 250)));
        if (Cuadro(x)) {
            if (!ContestarCuadros(x)) {
                return 1;
            }
            continue;
        }
        const int que = entre(0, 99);
        if (que < 60) {
            const auto [cx, cy] = celda(form1::kXGrillaJugador, entre(0, 99));
            x.Clic(cx, cy);
        } else if (que < 90) {
            const auto [cx, cy] = celda(form1::kXGrillaMaquina, entre(0, 99));
            x.Clic(cx, cy);
        } else {
            x.Enfocar(*juego);
            x.Tecla(que < 95 ? kF12 : kF1);
        }
    }

    if (!ContestarCuadros(x)) {
        return 1;
    }
    juego = x.Buscar("Olvenca 1.7");
    if (!juego) {
        std::fprintf(stderr, "the game window went away before Salir\n");
        return 1;
    }
    switch (entre(0, 2)) {
        case 0:
            x.Enfocar(*juego);
            x.Tecla(kF4);
            std::printf("after %d actions: F4\n", acciones);
            break;
        case 1:
            // "Archivo" is the first entry of the menu bar; "Salir" its second
            // item. A busy program may take a while to open the menu.
            if (!ElegirSalir(x, *juego, escala, arriba)) {
                std::fprintf(stderr, "Archivo > Salir could not be chosen\n");
                return 1;
            }
            std::printf("after %d actions: Archivo > Salir\n", acciones);
            break;
        default:
            x.Cerrar(*juego);
            std::printf("after %d actions: the close box\n", acciones);
            break;
    }
    return 0;
}

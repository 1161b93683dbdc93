// Drives the real program under X as a user would, through the XTEST
// extension, and ends it with "Salir" at a random moment: a few random clicks
// on either grid, help and the About window, every message box answered with
// Enter, then F4, the menu "Archivo" > "Salir" or the close box. One run in
// ten types a key on the splash instead, which ends the program before the
// game window opens. Acts as the window manager too: it gives the focus to
// the window it types into.
// Usage: olvenca_salir_x TITLE SEED, TITLE the game window's. Exits 0 when
// every step happened in time.
#include <xcb/xtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/Textos.h"
#include "tests/app/X.h"
#include "ui/Distribucion.h"

namespace {

using std::chrono::milliseconds;

constexpr std::uint32_t kF1 = 0xFFBE;
constexpr std::uint32_t kF4 = 0xFFC1;
constexpr std::uint32_t kF12 = 0xFFC9;
constexpr std::uint32_t kIntro = 0xFF0D;
constexpr std::uint32_t kLetraA = 0x61;

namespace form1 = olvenca::ui::form1;
using olvenca::ui::kTwipsPorPixel;

using olvenca::pruebas::Respuesta;
using olvenca::pruebas::Ventana;

// The display with a hand on its keyboard and pointer, through XTEST.
class X : public olvenca::pruebas::X {
  public:
    void Enfocar(const Ventana& v) {
        xcb_set_input_focus(Conexion(), XCB_INPUT_FOCUS_POINTER_ROOT, v.id, XCB_CURRENT_TIME);
        Mover(v.x + v.ancho / 2, v.y + v.alto / 2);
    }

    void Mover(int x, int y) {
        xcb_test_fake_input(Conexion(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Raiz(),
                            static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
        xcb_flush(Conexion());
        std::this_thread::sleep_for(milliseconds(20));
    }

    // A click as a hand makes it: the pointer rests on the spot a moment
    // first, and the button stays down for a moment.
    void Clic(int x, int y, milliseconds pausa = milliseconds(0)) {
        Mover(x, y);
        std::this_thread::sleep_for(pausa);
        xcb_test_fake_input(Conexion(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(Conexion());
        std::this_thread::sleep_for(pausa);
        xcb_test_fake_input(Conexion(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(Conexion());
    }

    bool Tecla(std::uint32_t simbolo) {
        const std::optional<xcb_keycode_t> codigo = Codigo(simbolo);
        if (!codigo) {
            std::fprintf(stderr, "no key for keysym 0x%x\n", simbolo);
            return false;
        }
        xcb_test_fake_input(Conexion(), XCB_KEY_PRESS, *codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_test_fake_input(Conexion(), XCB_KEY_RELEASE, *codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_flush(Conexion());
        return true;
    }

  private:
    std::optional<xcb_keycode_t> Codigo(std::uint32_t simbolo) {
        const xcb_setup_t* setup = xcb_get_setup(Conexion());
        const int cuantos = setup->max_keycode - setup->min_keycode + 1;
        Respuesta<xcb_get_keyboard_mapping_reply_t> mapa(
            xcb_get_keyboard_mapping_reply(
                Conexion(),
                xcb_get_keyboard_mapping(Conexion(), setup->min_keycode,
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
};

// The game window's title, from the command line.
std::string tituloJuego;

// Any window of the program but the game window, the About window and menus:
// a message box.
std::optional<Ventana> Cuadro(X& x) {
    for (const Ventana& v : x.Ventanas()) {
        if (!v.superpuesta && v.nombre != tituloJuego &&
            v.nombre != olvenca::textos::kTituloAcerca) {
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
            if (!x.Buscar(tituloJuego)) {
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: olvenca_salir_x TITLE SEED\n");
        return 2;
    }
    tituloJuego = argv[1];
    std::mt19937 azar(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    const auto entre = [&azar](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(azar);
    };
    X x;
    if (!x.Valida()) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    const auto splash =
        x.Esperar(std::string(olvenca::textos::kTituloOlvenca), milliseconds(30000));
    if (!splash) {
        return 1;
    }
    if (entre(0, 9) == 0) {
        x.Enfocar(*splash);
        x.Tecla(kLetraA);
        std::puts("typed a key on the splash");
        return 0;
    }

    auto juego = x.Esperar(tituloJuego, milliseconds(30000));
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
    juego = x.Buscar(tituloJuego);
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

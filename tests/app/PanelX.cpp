// A desktop panel for the tests: a dock window along the top of the screen
// that reserves its height there (_NET_WM_STRUT_PARTIAL), as a desktop's top
// bar does. It stays until it is killed.
// Usage: olvenca_panel_x HEIGHT
#include <xcb/xcb.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nombre)), nombre),
            nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main(int argc, char** argv) {
    const int alto = argc == 2 ? std::atoi(argv[1]) : 0;
    if (alto <= 0) {
        std::fprintf(stderr, "usage: olvenca_panel_x HEIGHT\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t panel = xcb_generate_id(c);
    const std::uint32_t fondo = 0x404040;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, panel, pantalla->root, 0, 0,
                      pantalla->width_in_pixels, static_cast<std::uint16_t>(alto), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, pantalla->root_visual, XCB_CW_BACK_PIXEL,
                      &fondo);
    const xcb_atom_t dock = Atomo(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, Atomo(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge.
    const std::array<std::uint32_t, 12> reserva{
        0,
        0,
        static_cast<std::uint32_t>(alto),
        0,
        0,
        0,
        0,
        0,
        0,
        static_cast<std::uint32_t>(pantalla->width_in_pixels - 1),
        0,
        0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, Atomo(c, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, reserva.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, Atomo(c, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, reserva.data());
    // Its place is its own (USPosition, PPosition), not the window manager's choice.
    const std::array<std::uint32_t, 18> tamanos{1 | 2 | 4 | 8, 0, 0, pantalla->width_in_pixels,
                                                static_cast<std::uint32_t>(alto)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, tamanos.data());
    const char nombre[] = "panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof nombre - 1, nombre);
    xcb_map_window(c, panel);
    xcb_flush(c);
    // Until killed: the connection's end would take the panel away.
    while (xcb_generic_event_t* evento = xcb_wait_for_event(c)) {
        std::free(evento);
    }
    xcb_disconnect(c);
    return 0;
}

// A Vista that records every call in order as readable text, keeps what a real
// window would show, and answers the check boxes and the reveal box as a test
// sets them.
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vista.h"

namespace olvenca::prueba {
inline std::string Nombre(ColorCelda color);
}  // namespace olvenca::prueba

namespace olvenca {
// Readable cells in failure messages.
inline void PrintTo(const Celda& celda, std::ostream* os) {
    *os << "{\"" << celda.texto << "\", " << prueba::Nombre(celda.color) << "}";
}
}  // namespace olvenca

namespace olvenca::prueba {

inline std::string Nombre(Grilla grilla) {
    return grilla == Grilla::Maquina ? "M" : "J";
}
inline std::string Nombre(ColorCelda color) {
    switch (color) {
        case ColorCelda::Inicial:
            return "Inicial";
        case ColorCelda::Menu:
            return "Menu";
        case ColorCelda::Rojo:
            return "Rojo";
        case ColorCelda::Azul:
            return "Azul";
    }
    return "?";
}
inline std::string Nombre(Casilla casilla) {
    switch (casilla) {
        case Casilla::Horizontal:
            return "Horizontal";
        case Casilla::VerTamanos:
            return "VerTamanos";
        case Casilla::DificultadAlta:
            return "DificultadAlta";
    }
    return "?";
}
inline std::string Nombre(Reloj reloj) {
    return reloj == Reloj::Timer1 ? "Timer1" : "Timer2";
}
inline std::string Si(bool valor) {
    return valor ? "true" : "false";
}

// The text each call is logged as; tests build their expected logs with these.
inline std::string Celda(Grilla g, int i, std::string_view texto, ColorCelda color) {
    return "Celda(" + Nombre(g) + "," + std::to_string(i) + ",\"" + std::string(texto) + "\"," +
           Nombre(color) + ")";
}
inline std::string Estado(std::string_view texto) {
    return "Estado(\"" + std::string(texto) + "\")";
}
inline std::string Mensaje(std::string_view texto) {
    return "Mensaje(\"" + std::string(texto) + "\")";
}
inline std::string Avisar(std::string_view texto, int estilo, std::string_view titulo) {
    return "Avisar(\"" + std::string(texto) + "\"," + std::to_string(estilo) + ",\"" +
           std::string(titulo) + "\")";
}
inline std::string Opcion(int n, bool habilitada, bool elegida) {
    return "Opcion(" + std::to_string(n) + "," + Si(habilitada) + "," + Si(elegida) + ")";
}
inline std::string PonerCasilla(Casilla c, bool habilitada) {
    return "Casilla(" + Nombre(c) + "," + Si(habilitada) + ")";
}
inline std::string LeerCasilla(Casilla c) {
    return "LeerCasilla(" + Nombre(c) + ")";
}
inline std::string PonerReloj(Reloj r, bool activo) {
    return "Reloj(" + Nombre(r) + "," + Si(activo) + ")";
}
inline std::string MenuTrucos(bool visible) {
    return "MenuTrucos(" + Si(visible) + ")";
}
inline std::string Clave(bool visible) {
    return "Clave(" + Si(visible) + ")";
}
inline std::string Titulo(std::string_view texto) {
    return "Titulo(\"" + std::string(texto) + "\")";
}
inline const std::string kLeerClave = "LeerClave()";
inline const std::string kTerminar = "Terminar()";

// What the window shows, as it stands when the window first opens.
struct Pantalla {
    std::array<olvenca::Celda, kCeldas> maquina{};
    std::array<olvenca::Celda, kCeldas> jugador{};
    std::array<bool, 5> opcionHabilitada{true, true, true, true, true};
    std::array<bool, 5> opcionElegida{true, false, false, false, false};
    std::array<bool, 2> casillaHabilitada{true, true};
    std::string estado;
    std::string mensaje;
    std::array<bool, 2> reloj{false, false};
    bool menuTrucos = false;
    bool clave = false;
    std::string titulo;
};

class VistaGrabadora final : public Vista {
  public:
    struct Llamada {
        std::string texto;
        bool efecto;  // changed what is shown, or is a box or the end of the program
    };

    // Every call since the last Olvidar, reads included.
    std::vector<std::string> Todo() const {
        std::vector<std::string> todo;
        for (const Llamada& llamada : log_) {
            todo.push_back(llamada.texto);
        }
        return todo;
    }
    // What the user sees happen: pushes that change the window (a push of what
    // is shown already may be made or skipped), boxes and the end.
    std::vector<std::string> Efectos() const {
        std::vector<std::string> efectos;
        for (const Llamada& llamada : log_) {
            if (llamada.efecto) {
                efectos.push_back(llamada.texto);
            }
        }
        return efectos;
    }
    void Olvidar() { log_.clear(); }
    std::size_t Llamadas() const { return log_.size(); }

    const Pantalla& Ve() const { return pantalla_; }

    // The user's settings and input.
    std::array<bool, 3> casillas{true, false, false};  // Horizontal, VerTamanos, DificultadAlta
    std::string clave;
    // Runs while each box is open, so a test can look at the game at that moment.
    std::function<void(const std::string& texto)> alAvisar;

    void PonerCelda(Grilla grilla, int indice, std::string_view texto, ColorCelda color) override {
        auto& celda = (grilla == Grilla::Maquina ? pantalla_.maquina : pantalla_.jugador)
                          .at(static_cast<std::size_t>(indice));
        const olvenca::Celda nueva{std::string(texto), color};
        Anotar(prueba::Celda(grilla, indice, texto, color), celda != nueva);
        celda = nueva;
    }
    void PonerEstado(std::string_view texto) override {
        Anotar(prueba::Estado(texto), Cambiar(pantalla_.estado, std::string(texto)));
    }
    void PonerMensaje(std::string_view texto) override {
        Anotar(prueba::Mensaje(texto), Cambiar(pantalla_.mensaje, std::string(texto)));
    }
    void Avisar(std::string_view texto, EstiloMensaje estilo, std::string_view titulo) override {
        Anotar(prueba::Avisar(texto, static_cast<int>(estilo), titulo), true);
        if (alAvisar) {
            alAvisar(std::string(texto));
        }
    }
    // The option buttons are one exclusive group: choosing one clears the others.
    void PonerOpcion(int n, bool habilitada, bool elegida) override {
        const auto antes = pantalla_;
        pantalla_.opcionHabilitada.at(static_cast<std::size_t>(n - 1)) = habilitada;
        Elegir(n, elegida);
        Anotar(prueba::Opcion(n, habilitada, elegida),
               antes.opcionHabilitada != pantalla_.opcionHabilitada ||
                   antes.opcionElegida != pantalla_.opcionElegida);
    }
    // The user clicks option button n: the window shows the choice by itself.
    void ElegidaPorElUsuario(int n) { Elegir(n, true); }
    // Only Horizontal and VerTamanos can be disabled.
    void PonerCasilla(Casilla casilla, bool habilitada) override {
        if (casilla == Casilla::DificultadAlta) {
            throw std::logic_error("the difficulty check box was disabled");
        }
        const auto k = static_cast<std::size_t>(casilla == Casilla::Horizontal ? 0 : 1);
        Anotar(prueba::PonerCasilla(casilla, habilitada),
               Cambiar(pantalla_.casillaHabilitada.at(k), habilitada));
    }
    bool LeerCasilla(Casilla casilla) override {
        Anotar(prueba::LeerCasilla(casilla), false);
        return casillas.at(static_cast<std::size_t>(casilla));
    }
    void PonerReloj(Reloj reloj, bool activo) override {
        const auto k = static_cast<std::size_t>(reloj == Reloj::Timer1 ? 0 : 1);
        Anotar(prueba::PonerReloj(reloj, activo), Cambiar(pantalla_.reloj.at(k), activo));
    }
    void PonerMenuTrucos(bool visible) override {
        Anotar(prueba::MenuTrucos(visible), Cambiar(pantalla_.menuTrucos, visible));
    }
    void PonerClave(bool visible) override {
        Anotar(prueba::Clave(visible), Cambiar(pantalla_.clave, visible));
    }
    std::string LeerClave() override {
        Anotar(kLeerClave, false);
        return clave;
    }
    void PonerTitulo(std::string_view texto) override {
        Anotar(prueba::Titulo(texto), Cambiar(pantalla_.titulo, std::string(texto)));
    }
    void Terminar() override { Anotar(kTerminar, true); }

  private:
    void Elegir(int n, bool elegida) {
        for (int k = 1; k <= 5; ++k) {
            auto& opcion = pantalla_.opcionElegida.at(static_cast<std::size_t>(k - 1));
            if (k == n) {
                opcion = elegida;
            } else if (elegida) {
                opcion = false;
            }
        }
    }
    template <typename T>
    static bool Cambiar(T& actual, const T& nuevo) {
        const bool cambia = actual != nuevo;
        actual = nuevo;
        return cambia;
    }
    void Anotar(std::string texto, bool efecto) { log_.push_back({std::move(texto), efecto}); }

    std::vector<Llamada> log_;
    Pantalla pantalla_;
};

}  // namespace olvenca::prueba

// A Vista that shows nothing and answers as an untouched window would if no
// check box were checked: every push is dropped, LeerCasilla is false and the
// reveal box is empty. Doubles derive from it and override only what they need.
#pragma once

#include <string>
#include <string_view>

#include "engine/Vista.h"

namespace olvenca::prueba {

class VistaNula : public Vista {
  public:
    void PonerCelda(Grilla /*grilla*/, int /*indice*/, std::string_view /*texto*/,
                    ColorCelda /*color*/) override {}
    void PonerEstado(std::string_view /*texto*/) override {}
    void PonerMensaje(std::string_view /*texto*/) override {}
    void Avisar(std::string_view /*texto*/, EstiloMensaje /*estilo*/,
                std::string_view /*titulo*/) override {}
    void PonerOpcion(int /*n*/, bool /*habilitada*/, bool /*elegida*/) override {}
    void PonerCasilla(Casilla /*casilla*/, bool /*habilitada*/) override {}
    bool LeerCasilla(Casilla /*casilla*/) override { return false; }
    void PonerReloj(Reloj /*reloj*/, bool /*activo*/) override {}
    void PonerMenuTrucos(bool /*visible*/) override {}
    void PonerClave(bool /*visible*/) override {}
    std::string LeerClave() override { return {}; }
    void PonerTitulo(std::string_view /*texto*/) override {}
    void Terminar() override {}
};

}  // namespace olvenca::prueba

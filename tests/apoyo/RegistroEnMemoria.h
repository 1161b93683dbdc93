// An in-memory registry for tests that answers as the Windows API does: a
// missing key or value, kMasDatos for data larger than the buffer, the value's
// type and the byte count written. Unlike Wine, it never adds a terminating NUL
// to a string stored without one, as Windows need not either.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sistema/Registro.h"

namespace olvenca::sistema {

class RegistroEnMemoria final : public Registro {
  public:
    // Creates the key and stores the value in it, bytes as given.
    void PonerValor(Clave raiz, const std::string& ruta, const std::string& nombre,
                    std::uint32_t tipo, std::string datos);
    void CrearClave(Clave raiz, const std::string& ruta);
    // As for a standard user under the machine root: an open that asks for
    // any right beyond reading fails with kAccesoDenegado.
    void NegarEscritura() { soloLectura_ = true; }

    // Handles opened and not yet closed.
    int ClavesAbiertas() const { return static_cast<int>(abiertas_.size()); }
    // The paths of the keys opened so far, in order.
    const std::vector<std::string>& RutasAbiertas() const { return rutasAbiertas_; }

    std::int32_t AbrirClave(Clave raiz, const std::string& ruta, std::uint32_t acceso,
                            Clave& clave) override;
    std::int32_t LeerValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                           unsigned char* datos, std::uint32_t& tamano) override;
    std::int32_t CerrarClave(Clave clave) override;

  private:
    struct Valor {
        std::uint32_t tipo;
        std::string datos;
    };
    // Names compare as Windows compares them: capital and small letters alike.
    using NombreClave = std::pair<Clave, std::string>;

    std::map<NombreClave, std::map<std::string, Valor>> claves_;
    std::map<Clave, NombreClave> abiertas_;
    std::vector<std::string> rutasAbiertas_;
    Clave siguiente_ = 0x1000;
    bool soloLectura_ = false;
};

}  // namespace olvenca::sistema

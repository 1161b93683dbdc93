// The Windows registry through RegOpenKeyExA, RegQueryValueExA and RegCloseKey.
// Only on Windows; <windows.h> stays inside the implementation.
#pragma once

#ifdef _WIN32

#include "sistema/Registro.h"

namespace olvenca::sistema {

class RegistroWin32 final : public Registro {
  public:
    std::int32_t AbrirClave(Clave raiz, const std::string& ruta, std::uint32_t acceso,
                            Clave& clave) override;
    std::int32_t LeerValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                           unsigned char* datos, std::uint32_t& tamano) override;
    std::int32_t CerrarClave(Clave clave) override;
};

}  // namespace olvenca::sistema

#endif  // _WIN32

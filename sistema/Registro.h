// The three registry operations that GetKeyValue needs, returning the Windows
// result codes as plain integers. The real implementation lives in
// RegistroWin32; where there is no registry, RegistroAusente fails every open.
//
// No name here may be one of the Windows headers' macros (REG_SZ,
// ERROR_MORE_DATA, HKEY_LOCAL_MACHINE...): code that includes <windows.h>
// includes this header too.
#pragma once

#include <cstdint>
#include <string>

namespace olvenca::sistema {

// A key handle, or one of the predefined roots.
using Clave = std::uintptr_t;

// A predefined root as the Windows headers define it: its 32-bit value,
// sign-extended to the width of a handle.
constexpr Clave RaizPredefinida(std::uint32_t valor) {
    return static_cast<Clave>(static_cast<std::intptr_t>(static_cast<std::int32_t>(valor)));
}
inline constexpr Clave kRaizUsuarioActual = RaizPredefinida(0x80000001);  // HKEY_CURRENT_USER
inline constexpr Clave kRaizMaquinaLocal = RaizPredefinida(0x80000002);   // HKEY_LOCAL_MACHINE

// Result codes.
inline constexpr std::int32_t kExito = 0;
inline constexpr std::int32_t kArchivoNoEncontrado = 2;
inline constexpr std::int32_t kAccesoDenegado = 5;
inline constexpr std::int32_t kIdentificadorNoValido = 6;
inline constexpr std::int32_t kMasDatos = 234;

// Value types.
inline constexpr std::uint32_t kTipoRegSz = 1;
inline constexpr std::uint32_t kTipoRegBinario = 3;
inline constexpr std::uint32_t kTipoRegDword = 4;

// Access rights of an open key. Only the right to read values is ever asked for.
inline constexpr std::uint32_t kAccesoConsultarValor = 0x0001;
// Every right that only reads (standard read rights, query values, enumerate
// subkeys, notify); anything outside it writes.
inline constexpr std::uint32_t kAccesoLectura = 0x00020019;

class Registro {
  public:
    virtual ~Registro() = default;
    // RegOpenKeyExA with options 0. Sets `clave` only on success.
    virtual std::int32_t AbrirClave(Clave raiz, const std::string& ruta, std::uint32_t acceso,
                                    Clave& clave) = 0;
    // RegQueryValueExA into `datos`, which holds `tamano` bytes. Sets `tipo`
    // and `tamano` to the value's type and the bytes written; kMasDatos when
    // the data does not fit, `tamano` then telling the bytes it would need.
    virtual std::int32_t LeerValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                                   unsigned char* datos, std::uint32_t& tamano) = 0;
    // RegCloseKey; kIdentificadorNoValido for a handle that is not open (such as 0).
    virtual std::int32_t CerrarClave(Clave clave) = 0;
};

// A platform without a registry: no key can be opened.
class RegistroAusente final : public Registro {
  public:
    std::int32_t AbrirClave(Clave raiz, const std::string& ruta, std::uint32_t acceso,
                            Clave& clave) override;
    std::int32_t LeerValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                           unsigned char* datos, std::uint32_t& tamano) override;
    std::int32_t CerrarClave(Clave clave) override;
};

// The registry of the platform the program runs on: RegistroWin32 on Windows,
// RegistroAusente elsewhere.
Registro& RegistroDelSistema();

}  // namespace olvenca::sistema

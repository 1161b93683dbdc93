/*
 * Forwards the three registry operations to the ANSI Win32 calls, turning each Clave into an HKEY
 * for the call and returning the status code unchanged.
 */
#include "sistema/RegistroWin32.h"

#ifdef _WIN32

#include <windows.h>

namespace olvenca::sistema {

// Codes, types and rights cross untranslated, so each must equal its Windows counterpart or the
// build stops.
static_assert(kExito == ERROR_SUCCESS);
static_assert(kArchivoNoEncontrado == ERROR_FILE_NOT_FOUND);
static_assert(kAccesoDenegado == ERROR_ACCESS_DENIED);
static_assert(kIdentificadorNoValido == ERROR_INVALID_HANDLE);
static_assert(kMasDatos == ERROR_MORE_DATA);
static_assert(kTipoRegSz == REG_SZ && kTipoRegBinario == REG_BINARY && kTipoRegDword == REG_DWORD);
static_assert(kAccesoConsultarValor == KEY_QUERY_VALUE && kAccesoLectura == KEY_READ);
static_assert(sizeof(Clave) == sizeof(HKEY));

namespace {

HKEY Identificador(Clave clave) {
    return reinterpret_cast<HKEY>(clave);
}

}  // namespace

std::int32_t RegistroWin32::AbrirClave(Clave raiz, const std::string& ruta, std::uint32_t acceso,
                                       Clave& clave) {
    HKEY abierta = nullptr;
    const LSTATUS resultado = RegOpenKeyExA(Identificador(raiz), ruta.c_str(), 0, acceso, &abierta);
    // A failed open leaves the caller's clave as it was.
    if (resultado == ERROR_SUCCESS) {
        clave = reinterpret_cast<Clave>(abierta);
    }
    return resultado;
}

std::int32_t RegistroWin32::LeerValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                                      unsigned char* datos, std::uint32_t& tamano) {
    DWORD tipoLeido = 0;
    // Goes in as the capacity of datos and comes back as the data's size: 1500 bytes against 1024
    // give ERROR_MORE_DATA and 1500.
    DWORD bytes = tamano;
    const LSTATUS resultado =
        RegQueryValueExA(Identificador(clave), nombre.c_str(), nullptr, &tipoLeido, datos, &bytes);
    tipo = tipoLeido;
    tamano = bytes;
    return resultado;
}

std::int32_t RegistroWin32::CerrarClave(Clave clave) {
    return RegCloseKey(Identificador(clave));
}

}  // namespace olvenca::sistema

#endif  // _WIN32

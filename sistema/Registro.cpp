#include "sistema/Registro.h"

#ifdef _WIN32
#include "sistema/RegistroWin32.h"
#endif

namespace olvenca::sistema {

std::int32_t RegistroAusente::AbrirClave(Clave, const std::string&, std::uint32_t, Clave&) {
    return kArchivoNoEncontrado;
}

std::int32_t RegistroAusente::LeerValor(Clave, const std::string&, std::uint32_t&, unsigned char*,
                                        std::uint32_t&) {
    return kIdentificadorNoValido;
}

std::int32_t RegistroAusente::CerrarClave(Clave) {
    return kIdentificadorNoValido;
}

Registro& RegistroDelSistema() {
#ifdef _WIN32
    static RegistroWin32 registro;
#else
    static RegistroAusente registro;
#endif
    return registro;
}

}  // namespace olvenca::sistema

// What the About window's "System Info..." button does: find the
// system-information tool through two registry values and start it, or say
// that it can't.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/Plataforma.h"
#include "sistema/Programas.h"
#include "sistema/Registro.h"

namespace olvenca::sistema {

// Where the tool is looked for: the program's path in the first value, else
// the folder holding kArchivoSysInfo in the second.
struct UbicacionesSysInfo {
    Clave raiz = kRaizMaquinaLocal;
    std::string claveRuta = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    std::string valorRuta = "PATH";
    std::string claveCarpeta = "SOFTWARE\\Microsoft\\Shared Tools Location";
    std::string valorCarpeta = "MSINFO";
};

inline constexpr const char* kArchivoSysInfo = "MSINFO32.EXE";
inline constexpr const char* kSysInfoNoDisponible =
    "System Information Is Unavailable At This Time";

// Everything StartSysInfo reaches outside itself. The registry, the file
// lookup and the start are the platform's own by default; the message box and
// the program's title, which the box carries, are the caller's.
struct EntornoSysInfo {
    Registro* registro = &RegistroDelSistema();
    std::function<bool(const std::string& ruta)> existeArchivo = ExisteArchivoComun;
    std::function<bool(const std::string& ruta)> iniciarPrograma = IniciarPrograma;
    std::function<void(std::string_view texto, EstiloMensaje estilo, std::string_view titulo)>
        cuadroMensaje;
    std::string titulo;
    UbicacionesSysInfo ubicaciones;
};

// A value whose data has no byte at all can't be taken as text.
class ValorVacio : public std::runtime_error {
  public:
    ValorVacio() : std::runtime_error("empty registry value") {}
};

// Reads the value SubKeyRef of the key KeyName under KeyRoot into KeyVal and
// answers whether it was read. A string value loses one terminating NUL; a
// DWORD value becomes decimal text (see the .cpp); a value of any other type
// leaves KeyVal as it was. On failure KeyVal becomes "".
// @throws ValorVacio for a value of no bytes, with the key closed and KeyVal
// as it was.
bool GetKeyValue(Registro& registro, Clave KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Starts the system-information tool, or shows "System Information Is
// Unavailable At This Time" for any failure, a path that is not a full one
// included. Never throws what it reaches.
// @pre entorno.cuadroMensaje is set.
void StartSysInfo(const EntornoSysInfo& entorno);

}  // namespace olvenca::sistema

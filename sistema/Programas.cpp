#include "sistema/Programas.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#endif

namespace olvenca::sistema {

namespace {

// A NUL inside the text would cut the path short in the platform's call and
// name some other file.
bool RutaUtilizable(const std::string& ruta) {
    return !ruta.empty() && ruta.find('\0') == std::string::npos;
}

}  // namespace

#ifdef _WIN32

bool ExisteArchivoComun(const std::string& ruta) {
    if (!RutaUtilizable(ruta)) {
        return false;
    }
    const DWORD atributos = GetFileAttributesA(ruta.c_str());
    constexpr DWORD kNoComun =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return atributos != INVALID_FILE_ATTRIBUTES && (atributos & kNoComun) == 0;
}

bool IniciarPrograma(const std::string& ruta) {
    if (!RutaUtilizable(ruta)) {
        return false;
    }
    // The application name fixes the program; the command line only repeats
    // it, quoted, as the program's own name.
    std::string lineaDeOrdenes = "\"" + ruta + "\"";
    STARTUPINFOA inicio{};
    inicio.cb = sizeof(inicio);
    inicio.dwFlags = STARTF_USESHOWWINDOW;
    inicio.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION proceso{};
    if (!CreateProcessA(ruta.c_str(), lineaDeOrdenes.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &inicio, &proceso)) {
        return false;
    }
    CloseHandle(proceso.hThread);
    CloseHandle(proceso.hProcess);
    return true;
}

#else

bool ExisteArchivoComun(const std::string& ruta) {
    if (!RutaUtilizable(ruta)) {
        return false;
    }
    const std::filesystem::path archivo(ruta);
    std::error_code error;
    // A name that starts with a dot is what hides a file here.
    return std::filesystem::is_regular_file(archivo, error) &&
           !archivo.filename().string().starts_with('.');
}

bool IniciarPrograma(const std::string&) {
    // No system-information tool to start here; the registry that would name
    // one is absent too, so this is never reached from "System Info...".
    return false;
}

#endif

}  // namespace olvenca::sistema

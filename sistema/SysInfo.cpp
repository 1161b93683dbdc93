#include "sistema/SysInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <exception>

namespace olvenca::sistema {

namespace {

constexpr std::uint32_t kTamanoBuffer = 1024;

// The hexadecimal digits of a character's code: capital letters, no leading
// zeros, so a NUL gives "0".
std::string DigitosHex(char caracter) {
    std::array<char, 2> digitos{};
    const auto fin = std::to_chars(digitos.data(), digitos.data() + digitos.size(),
                                   static_cast<unsigned char>(caracter), 16)
                         .ptr;
    std::string texto(digitos.data(), fin);
    std::ranges::transform(texto, texto.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texto;
}

// The text a DWORD value leaves in KeyVal: the hex digits of each kept
// character from the last to the first, appended to what KeyVal held, make a
// hexadecimal literal "&h..." whose value is then written in decimal. A
// literal that is no number (KeyVal held something other than hex digits, or
// nothing was kept) or that exceeds 64 bits stays as it is.
std::string TextoDeDword(const std::string& entrada, const std::string& guardado) {
    std::string digitos = entrada;
    std::for_each(guardado.rbegin(), guardado.rend(),
                  [&digitos](char c) { digitos += DigitosHex(c); });
    const std::string literal = "&h" + digitos;

    std::uint64_t valor = 0;
    const char* fin = digitos.data() + digitos.size();
    const auto [ptr, error] = std::from_chars(digitos.data(), fin, valor, 16);
    if (digitos.empty() || error != std::errc{} || ptr != fin) {
        return literal;
    }
    return std::to_string(valor);
}

bool Fallar(Registro& registro, Clave hKey, std::string& KeyVal) {
    KeyVal = "";
    registro.CerrarClave(hKey);
    return false;
}

}  // namespace

bool GetKeyValue(Registro& registro, Clave KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    // 1. Open the key. Reading a value needs no other right, and a standard
    // user holds no write rights under the machine root: asking for them would
    // make the read fail for most users.
    Clave hKey = 0;
    if (registro.AbrirClave(KeyRoot, KeyName, kAccesoConsultarValor, hKey) != kExito) {
        return Fallar(registro, 0, KeyVal);
    }

    // 2. A zeroed buffer and its size.
    std::array<unsigned char, kTamanoBuffer> buffer{};
    std::uint32_t tamano = kTamanoBuffer;

    // 3. Read the value.
    std::uint32_t tipo = 0;
    if (registro.LeerValor(hKey, SubKeyRef, tipo, buffer.data(), tamano) != kExito) {
        return Fallar(registro, hKey, KeyVal);
    }

    // 4. The bytes written as text, without one terminating NUL.
    if (tamano == 0) {
        registro.CerrarClave(hKey);
        throw ValorVacio();
    }
    std::string texto(reinterpret_cast<const char*>(buffer.data()),
                      std::min(tamano, kTamanoBuffer));
    if (texto.back() == '\0') {
        texto.pop_back();
    }

    // 5. By the value's type.
    if (tipo == kTipoRegSz) {
        KeyVal = texto;
    } else if (tipo == kTipoRegDword) {
        KeyVal = TextoDeDword(KeyVal, texto);
    }

    // 6. Close the key.
    registro.CerrarClave(hKey);
    return true;
}

namespace {

bool EsLetra(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A full Windows path: a drive letter, a colon and a backslash, or a share
// "\\server\share\...". Anything else depends on the current folder or drive,
// so it would start whatever program of that name stands there.
bool EsRutaAbsoluta(const std::string& ruta) {
    if (ruta.size() >= 3 && EsLetra(ruta[0]) && ruta[1] == ':' && ruta[2] == '\\') {
        return true;
    }
    if (!ruta.starts_with("\\\\")) {
        return false;
    }
    const std::size_t finServidor = ruta.find('\\', 2);
    if (finServidor == std::string::npos || finServidor == 2) {
        return false;
    }
    const std::size_t finRecurso = ruta.find('\\', finServidor + 1);
    return finRecurso != std::string::npos && finRecurso > finServidor + 1;
}

// Steps 1 to 3 of StartSysInfo: false, or an exception, when the tool can't
// be started.
bool IniciarSysInfo(const EntornoSysInfo& entorno) {
    const UbicacionesSysInfo& donde = entorno.ubicaciones;
    std::string ruta;
    // 1. The program's own path; nothing checks that a file is there.
    if (!GetKeyValue(*entorno.registro, donde.raiz, donde.claveRuta, donde.valorRuta, ruta)) {
        // 2. Else the tool in the folder that the second value names.
        if (!GetKeyValue(*entorno.registro, donde.raiz, donde.claveCarpeta, donde.valorCarpeta,
                         ruta)) {
            return false;
        }
        ruta += std::string("\\") + kArchivoSysInfo;
        if (!entorno.existeArchivo(ruta)) {
            return false;
        }
    }
    // 3. Start it and return at once; only a full path, whichever value gave it.
    return EsRutaAbsoluta(ruta) && entorno.iniciarPrograma(ruta);
}

}  // namespace

void StartSysInfo(const EntornoSysInfo& entorno) {
    bool iniciado = false;
    try {
        iniciado = IniciarSysInfo(entorno);
    } catch (const std::exception&) {
        // Reading, looking up or starting failed: the same message as any failure.
    }
    // 4. Every failure ends here.
    if (!iniciado) {
        entorno.cuadroMensaje(kSysInfoNoDisponible, EstiloMensaje::MbOk, entorno.titulo);
    }
}

}  // namespace olvenca::sistema

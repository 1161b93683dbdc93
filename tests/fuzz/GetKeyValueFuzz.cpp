// libFuzzer target: GetKeyValue on arbitrary registry data read through the
// in-memory registry. Besides crashes and sanitizer reports, it checks what
// StartSysInfo and the other callers rely on: the key is always closed, a
// failure leaves KeyVal empty, an empty value throws with KeyVal untouched,
// a string comes back as a prefix of its data no longer than it, and a
// four-byte DWORD read into an empty text is its value in decimal.
//
// Input: byte 0 is the value's type (255: the type is the next four bytes,
// little-endian); the next byte gives the length (mod 17) of what KeyVal holds
// on entry, those bytes follow; the rest, at most 2000 bytes, is the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sistema/SysInfo.h"
#include "tests/apoyo/RegistroEnMemoria.h"

namespace {

using namespace olvenca::sistema;

constexpr std::size_t kMaxDatos = 2000;
constexpr std::size_t kBuffer = 1024;  // what GetKeyValue reads at most
constexpr const char* kClave = "SOFTWARE\\Olvenca\\Fuzz";
constexpr const char* kValor = "Dato";

void Exigir(bool condicion) {
    if (!condicion) {
        std::abort();
    }
}

bool SoloDecimal(const std::string& texto) {
    return !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamano) {
    std::string_view resto(reinterpret_cast<const char*>(bytes), tamano);
    const auto tomar = [&resto](std::size_t n) {
        const std::string_view parte = resto.substr(0, n);
        resto.remove_prefix(parte.size());
        return std::string(parte);
    };

    if (resto.empty()) {
        return 0;
    }
    std::uint32_t tipo = static_cast<unsigned char>(tomar(1)[0]);
    if (tipo == 255) {
        const std::string crudo = tomar(4);
        tipo = 0;
        for (std::size_t i = 0; i < crudo.size(); ++i) {
            tipo |= std::uint32_t{static_cast<unsigned char>(crudo[i])} << (8 * i);
        }
    }
    const std::string largoEntrada = tomar(1);
    const std::string entrada =
        largoEntrada.empty() ? "" : tomar(static_cast<unsigned char>(largoEntrada[0]) % 17);
    const std::string datos = tomar(kMaxDatos);

    RegistroEnMemoria registro;
    registro.PonerValor(kRaizMaquinaLocal, kClave, kValor, tipo, datos);
    std::string KeyVal = entrada;
    bool leido = false;
    try {
        leido = GetKeyValue(registro, kRaizMaquinaLocal, kClave, kValor, KeyVal);
    } catch (const ValorVacio&) {
        Exigir(datos.empty());
        Exigir(KeyVal == entrada);
        Exigir(registro.ClavesAbiertas() == 0);
        return 0;
    }
    Exigir(!datos.empty());
    Exigir(registro.ClavesAbiertas() == 0);

    if (datos.size() > kBuffer) {
        Exigir(!leido);
        Exigir(KeyVal.empty());
        return 0;
    }
    Exigir(leido);

    const std::string guardado = datos.back() == '\0' ? datos.substr(0, datos.size() - 1) : datos;
    if (tipo == kTipoRegSz) {
        Exigir(KeyVal.size() <= datos.size());
        Exigir(KeyVal == guardado);
    } else if (tipo == kTipoRegDword) {
        // Either a number in decimal or the literal that could not be one.
        Exigir(SoloDecimal(KeyVal) || KeyVal.starts_with("&h"));
        // Four bytes whose codes each take two hex digits spell the
        // little-endian number itself.
        bool dosDigitos = true;
        for (char c : datos) {
            dosDigitos = dosDigitos && static_cast<unsigned char>(c) >= 0x10;
        }
        if (entrada.empty() && datos.size() == 4 && dosDigitos) {
            std::uint32_t n = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                n |= std::uint32_t{static_cast<unsigned char>(datos[i])} << (8 * i);
            }
            Exigir(KeyVal == std::to_string(n));
        }
    } else {
        Exigir(KeyVal == entrada);
    }
    return 0;
}

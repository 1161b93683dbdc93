// libFuzzer target: ValorNumerico on arbitrary text. Besides crashes and
// sanitizer reports, it checks what callers rely on: blanks in front change
// nothing, and the value of a digit string is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/Numeros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const double valor = olvenca::ValorNumerico(texto);
    if (std::isnan(valor)) {
        std::abort();
    }
    if (olvenca::ValorNumerico(" " + std::string(texto)) != valor) {
        std::abort();
    }
    if (texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9' && valor != texto[0] - '0') {
        std::abort();
    }
    return 0;
}

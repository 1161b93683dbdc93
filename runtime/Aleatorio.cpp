#include "runtime/Aleatorio.h"

#include <utility>

namespace olvenca {

AleatorioDelSistema::AleatorioDelSistema(Hora ahora) : ahora_(std::move(ahora)) {}

void AleatorioDelSistema::SembrarAleatorio() {
    if (semillaFija_) {
        return;
    }
    using namespace std::chrono;
    const auto ahora = ahora_();
    const auto medianoche = floor<days>(ahora);
    // Nanoseconds since midnight: the seconds of the day with their fraction.
    const auto desdeMedianoche = duration_cast<nanoseconds>(ahora - medianoche).count();
    generador_.seed(static_cast<std::uint64_t>(desdeMedianoche));
}

double AleatorioDelSistema::Aleatorio() {
    // generate_canonical may round up to exactly 1.0 on some libraries; the top
    // 53 bits scaled by 2^-53 stay strictly below 1.
    return static_cast<double>(generador_() >> 11) * 0x1.0p-53;
}

void AleatorioDelSistema::Sembrar(std::uint64_t semilla) {
    semillaFija_ = true;
    generador_.seed(semilla);
}

}  // namespace olvenca

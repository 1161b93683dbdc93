// What the engine's operations share: the turn values, the winning count and
// small helpers. Internal to the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Tablero.h"
#include "engine/Vista.h"

namespace olvenca::reglas {

inline constexpr std::uint8_t kTurnoDelJugador = 7;
inline constexpr std::uint8_t kSinTurno = 0;
inline constexpr int kAciertosParaGanar = 15;

inline bool DentroDeLaGrilla(int fila, int columna) {
    return fila >= 0 && fila < kLado && columna >= 0 && columna < kLado;
}

inline std::size_t Lugar(Casilla casilla) {
    return casilla == Casilla::Horizontal ? 0 : 1;
}
inline std::size_t Lugar(Reloj reloj) {
    return reloj == Reloj::Timer1 ? 0 : 1;
}

// Sizes 2..5 keep a hit count; size 1 sinks at its one hit.
inline bool TieneContador(double tamano) {
    return tamano == 2.0 || tamano == 3.0 || tamano == 4.0 || tamano == 5.0;
}

// Sets a flag for the lifetime of a search, a turn or a box, so a re-entrant
// call can tell; puts back what it found.
class MientrasDure {
  public:
    explicit MientrasDure(bool& bandera) : bandera_(bandera), antes_(bandera) { bandera_ = true; }
    ~MientrasDure() { bandera_ = antes_; }
    MientrasDure(const MientrasDure&) = delete;
    MientrasDure& operator=(const MientrasDure&) = delete;

  private:
    bool& bandera_;
    bool antes_;
};

}  // namespace olvenca::reglas

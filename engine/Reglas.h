// The rules the engine's operations share: the winning count, the playing
// area's bounds, which sizes keep a hit count, and where a check box's or a
// timer's flag lies in the state. Internal to the engine.
#pragma once

#include <cstddef>

#include "engine/Tablero.h"
#include "engine/Vista.h"

namespace olvenca::reglas {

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

}  // namespace olvenca::reglas

// The clear-area tests of both fleets' placement: no ship may touch another,
// not along a side and not at a corner.
#pragma once

#include <cstdint>

#include "engine/Tablero.h"

namespace olvenca {

// True when no cell of rows fila-1..fila+1, columns columna-1..columna+tamano
// is occupied: a horizontal ship of that size may start at (fila, columna).
// @pre the ship fits: columna + tamano - 1 <= 9. Cells beyond the board read
// as water, so a call that breaks the precondition reads nothing out of range.
bool AreaLibreHorizontal(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                         std::uint8_t columna);

// True when no cell of rows fila-1..fila+tamano, columns columna-1..columna+1
// is occupied: a vertical ship of that size may start at (fila, columna).
// @pre the ship fits: fila + tamano - 1 <= 9.
bool AreaLibreVertical(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                       std::uint8_t columna);

}  // namespace olvenca

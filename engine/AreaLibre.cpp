/*
 * Each test widens the ship's cells by one on every side and scans that rectangle, stopping at the
 * first occupied cell. The board is only read; callers check the fit before and write the ship
 * after.
 */
#include "engine/AreaLibre.h"

namespace olvenca {

namespace {

// True when every cell of the inclusive rectangle is water.
bool RectanguloVacio(const Tablero& tablero, int filaDesde, int filaHasta, int columnaDesde,
                     int columnaHasta) {
    for (int columna = columnaDesde; columna <= columnaHasta; ++columna) {
        for (int fila = filaDesde; fila <= filaHasta; ++fila) {
            if (!tablero.Leer(fila, columna).empty()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool AreaLibreHorizontal(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                         std::uint8_t columna) {
    // The operands promote to int, so row 0 gives -1, not 255.
    return RectanguloVacio(tablero, fila - 1, fila + 1, columna - 1, columna + tamano);
}

bool AreaLibreVertical(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                       std::uint8_t columna) {
    // Size 3 at (4, 2) scans rows 3..7: the ship ends at row 6, and row 7 is margin.
    return RectanguloVacio(tablero, fila - 1, fila + tamano, columna - 1, columna + 1);
}

}  // namespace olvenca

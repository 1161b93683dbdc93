// A board: 12 x 12 texts indexed by (fila, columna), both -1..10. The playing
// area is 0..9; the outer ring stays empty for ever, so the clear-area tests can
// look one cell past every edge without a special case.
#pragma once

#include <array>
#include <string>

namespace olvenca {

inline constexpr int kLado = 10;     // rows and columns of the playing area
inline constexpr int kCeldas = 100;  // cells of a grid: index = fila * 10 + columna

class Tablero {
  public:
    // The text at (fila, columna); empty for water and for anything outside -1..10.
    // Inline: the clear-area tests read it in their loops.
    const std::string& Leer(int fila, int columna) const {
        if (!EnRango(fila, -1, kLado) || !EnRango(columna, -1, kLado)) {
            return Vacio();
        }
        return textos_[static_cast<std::size_t>(Posicion(fila, columna))];
    }

    // Writes a cell of the playing area. Anything outside 0..9 is ignored, so
    // the ring can't be written.
    void Poner(int fila, int columna, std::string texto);

    // Empties the playing area.
    void Vaciar();

  private:
    static constexpr int kAncho = kLado + 2;
    static bool EnRango(int valor, int desde, int hasta) {
        return valor >= desde && valor <= hasta;
    }
    static const std::string& Vacio();
    static int Posicion(int fila, int columna) { return (fila + 1) * kAncho + (columna + 1); }

    std::array<std::string, kAncho * kAncho> textos_{};
};

}  // namespace olvenca

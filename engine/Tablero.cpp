#include "engine/Tablero.h"

namespace olvenca {

const std::string& Tablero::Vacio() {
    static const std::string vacio;
    return vacio;
}

void Tablero::Poner(int fila, int columna, std::string texto) {
    if (!EnRango(fila, 0, kLado - 1) || !EnRango(columna, 0, kLado - 1)) {
        return;
    }
    textos_[static_cast<std::size_t>(Posicion(fila, columna))] = std::move(texto);
}

void Tablero::Vaciar() {
    for (int fila = 0; fila < kLado; ++fila) {
        for (int columna = 0; columna < kLado; ++columna) {
            Poner(fila, columna, {});
        }
    }
}

}  // namespace olvenca

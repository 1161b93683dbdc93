#include "engine/Tablero.h"

namespace olvenca {

namespace {
const std::string kVacio;

bool EnRango(int valor, int desde, int hasta) {
    return valor >= desde && valor <= hasta;
}
}  // namespace

const std::string& Tablero::Leer(int fila, int columna) const {
    if (!EnRango(fila, -1, kLado) || !EnRango(columna, -1, kLado)) {
        return kVacio;
    }
    return textos_[static_cast<std::size_t>(Posicion(fila, columna))];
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

#include "runtime/Numeros.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace olvenca {

int Redondear(double x) {
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<int>(std::nearbyint(x));
}

namespace {

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}
bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

double ValorNumerico(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && EsBlanco(texto[i])) {
        ++i;
    }
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    const std::size_t inicio = i;
    std::size_t digitos = 0;
    while (i < texto.size() && EsDigito(texto[i])) {
        ++i;
        ++digitos;
    }
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        while (i < texto.size() && EsDigito(texto[i])) {
            ++i;
            ++digitos;
        }
    }
    if (digitos == 0) {
        return 0.0;
    }

    double valor = 0.0;
    const std::string_view numero = texto.substr(inicio, i - inicio);
    const auto resultado = std::from_chars(numero.data(), numero.data() + numero.size(), valor,
                                           std::chars_format::fixed);
    if (resultado.ec == std::errc::result_out_of_range) {
        // Only an absurdly long run of digits gets here: a non-zero whole part
        // overflows, a fraction alone underflows.
        const std::string_view entera = numero.substr(0, numero.find('.'));
        const bool desborda = entera.find_first_not_of('0') != std::string_view::npos;
        valor = desborda ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negativo ? -valor : valor;
}

std::string TextoConEspacio(int n) {
    std::string texto = n >= 0 ? std::string(1, ' ') : std::string();
    texto.append(std::to_string(n));
    return texto;
}

std::string TextoSinEspacio(int n) {
    return std::to_string(n);
}

}  // namespace olvenca

/*
 * Keeps keys and their values in nested maps under lower-cased names. An open ties a new number to
 * the key's name, a read goes from that number to the name and on to the value, and a close
 * forgets the number. A key must be added before it can be opened.
 */
#include "tests/apoyo/RegistroEnMemoria.h"

#include <algorithm>
#include <cctype>

namespace olvenca::sistema {

namespace {

std::string Minusculas(std::string texto) {
    std::ranges::transform(texto, texto.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texto;
}

}  // namespace

void RegistroEnMemoria::PonerValor(Clave raiz, const std::string& ruta, const std::string& nombre,
                                   std::uint32_t tipo, std::string datos) {
    claves_[{raiz, Minusculas(ruta)}][Minusculas(nombre)] = Valor{tipo, std::move(datos)};
}

void RegistroEnMemoria::CrearClave(Clave raiz, const std::string& ruta) {
    // The bare subscript adds an empty key, or leaves an existing one as it is.
    claves_[{raiz, Minusculas(ruta)}];
}

std::int32_t RegistroEnMemoria::AbrirClave(Clave raiz, const std::string& ruta,
                                           std::uint32_t acceso, Clave& clave) {
    // Recorded before the checks, so failed opens are listed too.
    rutasAbiertas_.push_back(ruta);
    NombreClave nombre{raiz, Minusculas(ruta)};
    if (!claves_.contains(nombre)) {
        return kArchivoNoEncontrado;
    }
    if (soloLectura_ && (acceso & ~kAccesoLectura) != 0) {
        return kAccesoDenegado;
    }
    clave = siguiente_++;
    abiertas_.emplace(clave, std::move(nombre));
    return kExito;
}

std::int32_t RegistroEnMemoria::LeerValor(Clave clave, const std::string& nombre,
                                          std::uint32_t& tipo, unsigned char* datos,
                                          std::uint32_t& tamano) {
    const auto abierta = abiertas_.find(clave);
    if (abierta == abiertas_.end()) {
        return kIdentificadorNoValido;
    }
    // at() finds the key: handles come only from existing keys, and no method removes one.
    const auto& valores = claves_.at(abierta->second);
    const auto valor = valores.find(Minusculas(nombre));
    if (valor == valores.end()) {
        return kArchivoNoEncontrado;
    }
    tipo = valor->second.tipo;
    const std::string& bytes = valor->second.datos;
    const bool cabe = bytes.size() <= tamano;
    // Set before the early return, so kMasDatos reports the size needed and leaves datos
    // untouched.
    tamano = static_cast<std::uint32_t>(bytes.size());
    if (!cabe) {
        return kMasDatos;
    }
    std::ranges::copy(bytes, datos);
    return kExito;
}

std::int32_t RegistroEnMemoria::CerrarClave(Clave clave) {
    // A second close erases nothing and fails.
    return abiertas_.erase(clave) == 1 ? kExito : kIdentificadorNoValido;
}

}  // namespace olvenca::sistema

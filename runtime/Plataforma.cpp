#include "runtime/Plataforma.h"

namespace olvenca {

namespace {
ServiciosDeVentanas* instalados = nullptr;
}  // namespace

void InstalarServiciosDeVentanas(ServiciosDeVentanas* servicios) {
    instalados = servicios;
}

void ProcesarEventos() {
    if (instalados != nullptr) {
        instalados->ProcesarEventos();
    }
}

void CuadroMensaje(const std::string& texto, EstiloMensaje estilo, const std::string& titulo) {
    if (instalados != nullptr) {
        instalados->CuadroMensaje(texto, estilo, titulo);
    }
}

void FinPrograma() {
    if (instalados != nullptr) {
        instalados->FinPrograma();
    }
}

}  // namespace olvenca

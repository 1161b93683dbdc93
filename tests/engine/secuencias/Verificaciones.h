// The game's own rules, checked on its state after every step of the random
// games: the boards' rings stay empty, both fleets are whole and apart, the
// computer's shots and the counters agree with the boards, and the window
// shows what the engine holds. A broken rule throws Falla.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/Partida.h"
#include "tests/apoyo/VistaGrabadora.h"

namespace olvenca::simulacion {

struct Falla : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rule's text is built only when the rule is broken: these checks run
// after every step of millions.
template <typename Regla>
void Exigir(bool condicion, Regla&& regla) {
    if (!condicion) {
        if constexpr (std::is_invocable_v<Regla>) {
            throw Falla(regla());
        } else {
            throw Falla(std::string(regla));
        }
    }
}

void VerificarReglas(const EstadoPartida& e, const prueba::Pantalla& ventana);

}  // namespace olvenca::simulacion

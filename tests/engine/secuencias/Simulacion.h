// Random whole games driven through the engine the way the window drives it:
// clicks on either grid, option choices, check-box changes, ticks of running
// timers, new games, the hidden reveal, the same events injected from inside
// the searches' event processing, and timer ticks behind the open boxes. After every step the
// game's own rules are checked; the first broken rule is reported with the seed that replays it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace olvenca::simulacion {

struct Resultado {
    long partidasGanadas = 0;          // games played to a win of either side
    long eventos = 0;                  // engine operations applied, injected ones included
    std::optional<std::string> falla;  // the first rule broken, with seed and step
};

// Plays `partidas` games from one seed.
Resultado Simular(std::uint64_t semilla, int partidas);

}  // namespace olvenca::simulacion

// The long run by hand: olvenca_soak [--games N] [--seed S]
// Plays N games (a million by default) in runs of ten from consecutive seeds.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Simulacion.h"

int main(int argc, char** argv) {
    long partidas = 1'000'000;
    std::uint64_t semilla = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0) {
            partidas = std::strtol(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            semilla = std::strtoull(argv[i + 1], nullptr, 10);
        }
    }
    long jugadas = 0;
    long eventos = 0;
    for (; jugadas < partidas; ++semilla) {
        const int tanda = partidas - jugadas < 10 ? static_cast<int>(partidas - jugadas) : 10;
        const auto resultado = olvenca::simulacion::Simular(semilla, tanda);
        jugadas += resultado.partidasGanadas;
        eventos += resultado.eventos;
        if (resultado.falla) {
            std::printf("FAILED: %s\n", resultado.falla->c_str());
            return 1;
        }
    }
    std::printf("games played: %ld, events applied: %ld, all rules held\n", jugadas, eventos);
    return 0;
}

#include <gtest/gtest.h>

#include <cstdio>

#include "Simulacion.h"

namespace olvenca::simulacion {
namespace {

constexpr int kTandas = 10;
constexpr int kSemillasPorTanda = 100;
constexpr int kPartidasPorSemilla = 10;

// Ten blocks of 100 seeds, ten games each: 10 000 games that ctest can run in
// parallel. A failure names the seed; `olvenca_soak --seed N --games 10` replays it.
class RandomGames : public testing::TestWithParam<int> {};

TEST_P(RandomGames, EveryGameKeepsTheRulesAndEndsWithAWinner) {
    long partidas = 0;
    long eventos = 0;
    const int primera = GetParam() * kSemillasPorTanda + 1;
    for (int semilla = primera; semilla < primera + kSemillasPorTanda; ++semilla) {
        const Resultado resultado =
            Simular(static_cast<std::uint64_t>(semilla), kPartidasPorSemilla);
        ASSERT_FALSE(resultado.falla.has_value()) << *resultado.falla;
        partidas += resultado.partidasGanadas;
        eventos += resultado.eventos;
    }
    EXPECT_EQ(partidas, kSemillasPorTanda * kPartidasPorSemilla);
    std::printf("games played: %ld, events applied: %ld\n", partidas, eventos);
}

INSTANTIATE_TEST_SUITE_P(TenThousandGames, RandomGames, testing::Range(0, kTandas));

}  // namespace
}  // namespace olvenca::simulacion

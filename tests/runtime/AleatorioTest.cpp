#include "runtime/Aleatorio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace olvenca {
namespace {

std::vector<double> Sacar(AleatorioDelSistema& azar, int cuantos) {
    std::vector<double> valores;
    for (int i = 0; i < cuantos; ++i) {
        valores.push_back(azar.Aleatorio());
    }
    return valores;
}

TEST(AleatorioDelSistema, ValuesLieInTheHalfOpenUnitInterval) {
    AleatorioDelSistema azar;
    azar.SembrarAleatorio();
    double menor = 1.0;
    double mayor = 0.0;
    for (double x : Sacar(azar, 100000)) {
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        menor = std::min(menor, x);
        mayor = std::max(mayor, x);
    }
    // A stuck or badly scaled generator would not cover the interval.
    EXPECT_LT(menor, 0.01);
    EXPECT_GT(mayor, 0.99);
}

TEST(AleatorioDelSistema, AFixedSeedReplaysTheSameSequence) {
    AleatorioDelSistema primero;
    AleatorioDelSistema segundo;
    primero.Sembrar(1234);
    segundo.Sembrar(1234);
    EXPECT_EQ(Sacar(primero, 50), Sacar(segundo, 50));

    segundo.Sembrar(1235);
    primero.Sembrar(1234);
    EXPECT_NE(Sacar(primero, 50), Sacar(segundo, 50));
}

TEST(AleatorioDelSistema, SeedingAgainRestartsTheSequence) {
    AleatorioDelSistema azar;
    azar.Sembrar(7);
    const auto antes = Sacar(azar, 20);
    azar.Sembrar(7);
    EXPECT_EQ(Sacar(azar, 20), antes);
}

}  // namespace
}  // namespace olvenca

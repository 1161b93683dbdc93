#include "runtime/Aleatorio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

// A clock that stands at this time of day.
AleatorioDelSistema::Hora ALas(std::chrono::nanoseconds desdeMedianoche) {
    using namespace std::chrono;
    return [desdeMedianoche] {
        return system_clock::time_point(sys_days(year(2026) / 12 / 22) + desdeMedianoche);
    };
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

// Seeded with 0, every run dealt the same games; seeded from the whole
// seconds, two runs started within one second did.
TEST(AleatorioDelSistema, SeedsFromTheTimeOfDayWithItsFraction) {
    using namespace std::chrono;
    AleatorioDelSistema temprano(ALas(hours(10)));
    AleatorioDelSistema tarde(ALas(hours(10) + milliseconds(1)));
    temprano.SembrarAleatorio();
    tarde.SembrarAleatorio();
    EXPECT_NE(Sacar(temprano, 50), Sacar(tarde, 50));
}

// Cargar seeds at every start: a replay's fixed seed must outlast it.
TEST(AleatorioDelSistema, AFixedSeedOutlastsSeedingFromTheClock) {
    using namespace std::chrono;
    AleatorioDelSistema uno(ALas(hours(1)));
    AleatorioDelSistema otro(ALas(hours(2)));
    uno.Sembrar(42);
    otro.Sembrar(42);
    uno.SembrarAleatorio();
    otro.SembrarAleatorio();
    EXPECT_EQ(Sacar(uno, 50), Sacar(otro, 50));
}

}  // namespace
}  // namespace olvenca

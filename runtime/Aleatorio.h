// The pseudo-random sequence behind every draw of the game.
#pragma once

#include <cstdint>
#include <random>

namespace olvenca {

// A source of uniform reals in [0, 1). The engine takes one by reference, so a
// test can script every value it draws.
class FuenteAleatoria {
  public:
    virtual ~FuenteAleatoria() = default;
    // Seeds the sequence from the time of day, so each run plays differently.
    virtual void SembrarAleatorio() = 0;
    // The next value of the sequence, uniform in [0, 1).
    virtual double Aleatorio() = 0;
};

// The program's own sequence: a Mersenne twister seeded from the seconds since
// midnight (with their fraction).
class AleatorioDelSistema final : public FuenteAleatoria {
  public:
    void SembrarAleatorio() override;
    double Aleatorio() override;

    // Seeds with a fixed value; for reproducible runs of tools and benchmarks.
    void Sembrar(std::uint64_t semilla);

  private:
    std::mt19937_64 generador_{};
};

}  // namespace olvenca

// The pseudo-random sequence behind every draw of the game.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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
// midnight (with their fraction). Given a fixed seed it keeps it, so a test or
// a replay deals the same games although Cargar seeds at every start.
class AleatorioDelSistema final : public FuenteAleatoria {
  public:
    using Hora = std::function<std::chrono::system_clock::time_point()>;

    // `ahora` tells the time when the sequence is seeded; a test passes its own.
    explicit AleatorioDelSistema(Hora ahora = &std::chrono::system_clock::now);

    // From the time of day, unless a fixed seed was given.
    void SembrarAleatorio() override;
    double Aleatorio() override;

    // Seeds with a fixed value, which later calls of SembrarAleatorio keep.
    void Sembrar(std::uint64_t semilla);

  private:
    Hora ahora_;
    bool semillaFija_ = false;
    std::mt19937_64 generador_{};
};

}  // namespace olvenca

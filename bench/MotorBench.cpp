// The engine's costly operations: the computer's fleet placement, a computer
// shot early and late in a game, and a whole game with scripted player moves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/Partida.h"
#include "tests/apoyo/VistaNula.h"

namespace olvenca {
namespace {

// A window that shows nothing; "Horizontal" stays checked.
class VistaMuda final : public prueba::VistaNula {
  public:
    bool LeerCasilla(Casilla casilla) override { return casilla == Casilla::Horizontal; }
};

class SinEventos final : public BombaDeEventos {
  public:
    void ProcesarEventos() override {}
};

// Times one call with the steady clock: pausing the benchmark's own timers
// costs more than the operations measured here.
template <typename Operacion>
void Medir(benchmark::State& state, Operacion&& operacion) {
    const auto inicio = std::chrono::steady_clock::now();
    operacion();
    const auto fin = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
}

struct Mesa {
    VistaMuda vista;
    AleatorioDelSistema azar;
    SinEventos eventos;
    Partida partida{vista, azar, eventos};

    explicit Mesa(std::uint64_t semilla) {
        partida.Cargar();
        azar.Sembrar(semilla);
    }

    // Sizes 1..5 horizontally from column 0 of rows 0, 2, 4, 6 and 8.
    void UbicarFlotaJugador() {
        for (int fila = 0; fila < 10; fila += 2) {
            partida.UbicarBarco(fila * 10);
        }
    }

    // One computer turn after a player's shot at `indice`.
    void Ronda(int indice) {
        partida.Disparar(indice);
        for (int tic = 0; tic < 4 && partida.Estado().relojActivo[1]; ++tic) {
            partida.TurnoMaquina();
        }
    }
};

void BM_UbicarFlotaMaquina(benchmark::State& state) {
    std::uint64_t semilla = 1;
    for (auto _ : state) {
        auto mesa = std::make_unique<Mesa>(semilla++);
        mesa->UbicarFlotaJugador();
        Medir(state, [&] { mesa->partida.EsperarFlota(); });
        benchmark::DoNotOptimize(mesa->partida.Estado().tableroMaquina);
    }
}
BENCHMARK(BM_UbicarFlotaMaquina)->UseManualTime();

// The computer's shot after `previos` earlier rounds: late in a game most
// draws hit cells already fired at and are drawn again.
void TiroMaquinaTrasRondas(benchmark::State& state, int previos) {
    std::uint64_t semilla = 1;
    for (auto _ : state) {
        std::unique_ptr<Mesa> mesa;
        do {
            mesa = std::make_unique<Mesa>(semilla++);
            mesa->UbicarFlotaJugador();
            mesa->partida.EsperarFlota();
            for (int k = 0; k < previos && !mesa->partida.Estado().finDelJuego; ++k) {
                mesa->Ronda(99);
            }
        } while (mesa->partida.Estado().finDelJuego);
        mesa->partida.Disparar(99);
        mesa->partida.TurnoMaquina();                         // tick 1 announces
        Medir(state, [&] { mesa->partida.TurnoMaquina(); });  // tick 2 fires
        benchmark::DoNotOptimize(mesa->partida.Estado().historialTiros);
    }
}

void BM_TiroMaquinaTemprano(benchmark::State& state) {
    TiroMaquinaTrasRondas(state, 0);
}
BENCHMARK(BM_TiroMaquinaTemprano)->UseManualTime();

void BM_TiroMaquinaTardio(benchmark::State& state) {
    TiroMaquinaTrasRondas(state, 80);
}
BENCHMARK(BM_TiroMaquinaTardio)->UseManualTime();

// A whole game: the player's fleet, the computer's, then the player fires at
// cells 0..99 in order while the computer answers, until a side wins.
void BM_PartidaCompleta(benchmark::State& state) {
    std::uint64_t semilla = 1;
    for (auto _ : state) {
        auto mesa = std::make_unique<Mesa>(semilla++);
        Medir(state, [&] {
            mesa->UbicarFlotaJugador();
            mesa->partida.EsperarFlota();
            for (int indice = 0; indice < 100 && !mesa->partida.Estado().finDelJuego; ++indice) {
                mesa->Ronda(indice);
            }
        });
        benchmark::DoNotOptimize(mesa->partida.Estado().finDelJuego);
    }
}
BENCHMARK(BM_PartidaCompleta)->UseManualTime();

}  // namespace
}  // namespace olvenca

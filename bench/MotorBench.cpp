// The engine's costly operations: the computer's fleet placement, a computer
// shot early and late in a game, and a whole game with scripted player moves;
// beside the whole game, its lower bound: the random draws that game makes and
// every call it makes to its window, replayed into a window that does nothing.
//
// Run as `olvenca_engine_bench --partidas=N`, it plays the whole games of
// seeds 1..N, then their lower bounds, and nothing else: under
// valgrind --tool=callgrind --toggle-collect='*JugarPartida*' (or
// '*RecorrerCota*') the count divided by N is the instructions of one game (or
// of its bound), the same region that BM_PartidaCompleta (BM_CotaPartidaCompleta) times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

// Seeds the sequence and pays its first refill here, outside the timed region:
// the program refills once at start-up, not in the middle of a game.
void Sembrar(AleatorioDelSistema& azar, std::uint64_t semilla) {
    azar.Sembrar(semilla);
    benchmark::DoNotOptimize(azar.Aleatorio());
}

struct Mesa {
    VistaMuda vista;
    AleatorioDelSistema azar;
    SinEventos eventos;
    Partida partida{vista, azar, eventos};

    explicit Mesa(std::uint64_t semilla) {
        partida.Cargar();
        Sembrar(azar, semilla);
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
[[gnu::noinline]] void JugarPartida(Mesa& mesa) {
    mesa.UbicarFlotaJugador();
    mesa.partida.EsperarFlota();
    for (int indice = 0; indice < 100 && !mesa.partida.Estado().finDelJuego; ++indice) {
        mesa.Ronda(indice);
    }
}

void BM_PartidaCompleta(benchmark::State& state) {
    std::uint64_t semilla = 1;
    for (auto _ : state) {
        auto mesa = std::make_unique<Mesa>(semilla++);
        Medir(state, [&] { JugarPartida(*mesa); });
        benchmark::DoNotOptimize(mesa->partida.Estado().finDelJuego);
    }
}
BENCHMARK(BM_PartidaCompleta)->UseManualTime();

// Counts what a whole game asks of its random source.
class Contador final : public FuenteAleatoria {
  public:
    explicit Contador(FuenteAleatoria& fuente) : fuente_(fuente) {}
    void SembrarAleatorio() override {}
    double Aleatorio() override {
        ++sorteos;
        return fuente_.Aleatorio();
    }
    long sorteos = 0;

  private:
    FuenteAleatoria& fuente_;
};

// One call a game made to its window or its event pump, with its arguments.
struct Llamada {
    enum class Tipo {
        Celda,
        Estado,
        Mensaje,
        Aviso,
        Opcion,
        Casilla,
        LeerCasilla,
        Reloj,
        Trucos,
        Clave,
        LeerClave,
        Titulo,
        Terminar,
        Eventos
    };
    Tipo tipo;
    int numero = 0;  // the grid, option, check box or timer
    int indice = 0;  // the cell or the message style
    ColorCelda color = ColorCelda::Inicial;
    bool si = false;
    bool tambien = false;
    std::string texto{};
    std::string titulo{};
};

// The window of the benchmarked game ("Horizontal" checked), writing down
// every call it is given, in order; and the event pump likewise.
class VistaQueGraba final : public Vista, public BombaDeEventos {
  public:
    using Tipo = Llamada::Tipo;
    void PonerCelda(Grilla grilla, int indice, std::string_view texto, ColorCelda color) override {
        Anotar({.tipo = Tipo::Celda,
                .numero = static_cast<int>(grilla),
                .indice = indice,
                .color = color,
                .texto = std::string(texto)});
    }
    void PonerEstado(std::string_view texto) override {
        Anotar({.tipo = Tipo::Estado, .texto = std::string(texto)});
    }
    void PonerMensaje(std::string_view texto) override {
        Anotar({.tipo = Tipo::Mensaje, .texto = std::string(texto)});
    }
    void Avisar(std::string_view texto, EstiloMensaje estilo, std::string_view titulo) override {
        Anotar({.tipo = Tipo::Aviso,
                .indice = static_cast<int>(estilo),
                .texto = std::string(texto),
                .titulo = std::string(titulo)});
    }
    void PonerOpcion(int n, bool habilitada, bool elegida) override {
        Anotar({.tipo = Tipo::Opcion, .numero = n, .si = habilitada, .tambien = elegida});
    }
    void PonerCasilla(Casilla casilla, bool habilitada) override {
        Anotar({.tipo = Tipo::Casilla, .numero = static_cast<int>(casilla), .si = habilitada});
    }
    bool LeerCasilla(Casilla casilla) override {
        Anotar({.tipo = Tipo::LeerCasilla, .numero = static_cast<int>(casilla)});
        return casilla == Casilla::Horizontal;
    }
    void PonerReloj(Reloj reloj, bool activo) override {
        Anotar({.tipo = Tipo::Reloj, .numero = static_cast<int>(reloj), .si = activo});
    }
    void PonerMenuTrucos(bool visible) override { Anotar({.tipo = Tipo::Trucos, .si = visible}); }
    void PonerClave(bool visible) override { Anotar({.tipo = Tipo::Clave, .si = visible}); }
    std::string LeerClave() override {
        Anotar({.tipo = Tipo::LeerClave});
        return {};
    }
    void PonerTitulo(std::string_view texto) override {
        Anotar({.tipo = Tipo::Titulo, .texto = std::string(texto)});
    }
    void Terminar() override { Anotar({.tipo = Tipo::Terminar}); }
    void ProcesarEventos() override { Anotar({.tipo = Tipo::Eventos}); }

    bool grabando = false;
    std::vector<Llamada> llamadas;

  private:
    void Anotar(Llamada llamada) {
        if (grabando) {
            llamadas.push_back(std::move(llamada));
        }
    }
};

// What the whole game of BM_PartidaCompleta with this seed asks for.
struct Cuenta {
    long sorteos = 0;
    std::vector<Llamada> llamadas;
};

Cuenta ContarPartida(std::uint64_t semilla) {
    VistaQueGraba vista;
    AleatorioDelSistema azar;
    Contador contador(azar);
    Partida partida(vista, contador, vista);
    partida.Cargar();
    Sembrar(azar, semilla);
    vista.grabando = true;
    for (int fila = 0; fila < 10; fila += 2) {
        partida.UbicarBarco(fila * 10);
    }
    partida.EsperarFlota();
    for (int indice = 0; indice < 100 && !partida.Estado().finDelJuego; ++indice) {
        partida.Disparar(indice);
        for (int tic = 0; tic < 4 && partida.Estado().relojActivo[1]; ++tic) {
            partida.TurnoMaquina();
        }
    }
    return {contador.sorteos, std::move(vista.llamadas)};
}

// Makes one recorded call again, with its recorded arguments.
void Repetir(const Llamada& llamada, Vista& vista, BombaDeEventos& eventos) {
    using Tipo = Llamada::Tipo;
    switch (llamada.tipo) {
        case Tipo::Celda:
            vista.PonerCelda(static_cast<Grilla>(llamada.numero), llamada.indice, llamada.texto,
                             llamada.color);
            break;
        case Tipo::Estado:
            vista.PonerEstado(llamada.texto);
            break;
        case Tipo::Mensaje:
            vista.PonerMensaje(llamada.texto);
            break;
        case Tipo::Aviso:
            vista.Avisar(llamada.texto, static_cast<EstiloMensaje>(llamada.indice), llamada.titulo);
            break;
        case Tipo::Opcion:
            vista.PonerOpcion(llamada.numero, llamada.si, llamada.tambien);
            break;
        case Tipo::Casilla:
            vista.PonerCasilla(static_cast<Casilla>(llamada.numero), llamada.si);
            break;
        case Tipo::LeerCasilla:
            benchmark::DoNotOptimize(vista.LeerCasilla(static_cast<Casilla>(llamada.numero)));
            break;
        case Tipo::Reloj:
            vista.PonerReloj(static_cast<Reloj>(llamada.numero), llamada.si);
            break;
        case Tipo::Trucos:
            vista.PonerMenuTrucos(llamada.si);
            break;
        case Tipo::Clave:
            vista.PonerClave(llamada.si);
            break;
        case Tipo::LeerClave:
            benchmark::DoNotOptimize(vista.LeerClave());
            break;
        case Tipo::Titulo:
            vista.PonerTitulo(llamada.texto);
            break;
        case Tipo::Terminar:
            vista.Terminar();
            break;
        case Tipo::Eventos:
            eventos.ProcesarEventos();
            break;
    }
}

// The lower bound of a whole game: the same number of draws from the same
// generator as the game of that seed, then every call that game made to its
// window and its event pump, with the same arguments and in the same order,
// into a window that does nothing. What the game computes to decide those
// calls (its rules, its texts) is the engine's own work, and not in the bound.
[[gnu::noinline]] void RecorrerCota(const Cuenta& cuenta, FuenteAleatoria* fuente, Vista* vista,
                                    BombaDeEventos* eventos) {
    double suma = 0;
    for (long k = 0; k < cuenta.sorteos; ++k) {
        suma += fuente->Aleatorio();
    }
    for (const Llamada& llamada : cuenta.llamadas) {
        Repetir(llamada, *vista, *eventos);
    }
    benchmark::DoNotOptimize(suma);
}

// The bound of the game of one seed, its calls recorded beforehand.
struct Cota {
    Cuenta cuenta;
    AleatorioDelSistema azar;
    VistaMuda muda;
    SinEventos sinEventos;

    explicit Cota(std::uint64_t semilla) : cuenta(ContarPartida(semilla)) {
        Sembrar(azar, semilla);
    }
    void Recorrer() {
        FuenteAleatoria* fuente = &azar;
        Vista* vista = &muda;
        BombaDeEventos* eventos = &sinEventos;
        benchmark::DoNotOptimize(fuente);
        benchmark::DoNotOptimize(vista);
        benchmark::DoNotOptimize(eventos);
        RecorrerCota(cuenta, fuente, vista, eventos);
    }
};

void BM_CotaPartidaCompleta(benchmark::State& state) {
    std::uint64_t semilla = 1;
    for (auto _ : state) {
        auto cota = std::make_unique<Cota>(semilla++);
        Medir(state, [&] { cota->Recorrer(); });
    }
}
BENCHMARK(BM_CotaPartidaCompleta)->UseManualTime();

// The games of seeds 1..n, then their bounds, each set up outside the function counted.
void CorrerSemillas(std::uint64_t n) {
    for (std::uint64_t semilla = 1; semilla <= n; ++semilla) {
        Mesa mesa(semilla);
        JugarPartida(mesa);
    }
    for (std::uint64_t semilla = 1; semilla <= n; ++semilla) {
        Cota cota(semilla);
        cota.Recorrer();
    }
}

}  // namespace
}  // namespace olvenca

int main(int argc, char** argv) {
    constexpr const char* kPartidas = "--partidas=";
    if (argc == 2 && std::strncmp(argv[1], kPartidas, std::strlen(kPartidas)) == 0) {
        olvenca::CorrerSemillas(std::strtoull(argv[1] + std::strlen(kPartidas), nullptr, 10));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

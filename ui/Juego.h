// The operations Form1 forwards its events to, one for each event. The program
// runs them on a Partida; a test can record them instead.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Partida.h"
#include "engine/Vista.h"

namespace olvenca::ui {

class Juego {
  public:
    virtual ~Juego() = default;
    virtual void Cargar() = 0;
    virtual void ElegirTamano(int n) = 0;
    virtual void UbicarBarco(int indice) = 0;
    virtual void Disparar(int indice) = 0;
    virtual void EsperarFlota() = 0;
    virtual void TurnoMaquina() = 0;
    virtual void Reiniciar() = 0;
    virtual void Salir() = 0;
    virtual void MostrarMenuTrucos() = 0;
    virtual void PedirClave() = 0;
    virtual void RevelarFlota() = 0;
};

// Makes the game of a window, given the window's Vista.
using FabricaDeJuego = std::function<std::unique_ptr<Juego>(Vista&)>;

// The game on a Partida, which keeps its random source and pump with it.
class JuegoPartida final : public Juego {
  public:
    JuegoPartida(Vista& vista, std::unique_ptr<FuenteAleatoria> azar,
                 std::unique_ptr<BombaDeEventos> eventos)
        : azar_(std::move(azar)),
          eventos_(std::move(eventos)),
          partida_(vista, *azar_, *eventos_) {}

    void Cargar() override { partida_.Cargar(); }
    void ElegirTamano(int n) override { partida_.ElegirTamano(n); }
    void UbicarBarco(int indice) override { partida_.UbicarBarco(indice); }
    void Disparar(int indice) override { partida_.Disparar(indice); }
    void EsperarFlota() override { partida_.EsperarFlota(); }
    void TurnoMaquina() override { partida_.TurnoMaquina(); }
    void Reiniciar() override { partida_.Reiniciar(); }
    void Salir() override { partida_.Salir(); }
    void MostrarMenuTrucos() override { partida_.MostrarMenuTrucos(); }
    void PedirClave() override { partida_.PedirClave(); }
    void RevelarFlota() override { partida_.RevelarFlota(); }

    const EstadoPartida& Estado() const { return partida_.Estado(); }

  private:
    std::unique_ptr<FuenteAleatoria> azar_;
    std::unique_ptr<BombaDeEventos> eventos_;
    Partida partida_;  // after the two it uses
};

// The factory of the program: the system's random sequence and the runtime's pump.
FabricaDeJuego FabricaDelPrograma();

}  // namespace olvenca::ui

// The game a window runs its events on. The program's is a Partida that owns
// its random source and pump; a test can make a recorder instead.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Operaciones.h"
#include "engine/Partida.h"
#include "engine/Vista.h"
#include "ui/Despacho.h"

namespace olvenca::ui {

// Makes the game of a window, given the window's Vista.
using FabricaDeJuego = std::function<std::unique_ptr<OperacionesDelJuego>(Vista&)>;

// What a JuegoPartida owns besides its Partida.
struct FuentesDeJuego {
    std::unique_ptr<FuenteAleatoria> azarPropio;
    std::unique_ptr<BombaDeEventos> bombaPropia;
};

// A Partida with the random source and pump it uses. They come in a base
// class so that they are made before the Partida and outlive it.
class JuegoPartida final : private FuentesDeJuego, public Partida {
  public:
    JuegoPartida(Vista& vista, std::unique_ptr<FuenteAleatoria> azar,
                 std::unique_ptr<BombaDeEventos> eventos)
        : FuentesDeJuego{std::move(azar), std::move(eventos)},
          Partida(vista, *azarPropio, *bombaPropia) {}
};

// The pump of the running program: the window's pending events, through the
// program's Despacho.
class BombaDelDespacho final : public BombaDeEventos {
  public:
    // @pre despacho outlives this object.
    explicit BombaDelDespacho(Despacho& despacho) : despacho_(despacho) {}
    void ProcesarEventos() override { despacho_.ProcesarEventos(); }

  private:
    Despacho& despacho_;
};

// The factory of the program: the system's random sequence and the pump of `despacho`.
// @pre despacho outlives every game made.
FabricaDeJuego FabricaDelPrograma(Despacho& despacho);

}  // namespace olvenca::ui

// A scripted event pump: runs a queued action at the k-th call, so a test can
// run any operation from inside a search, as a real pending event would.
#pragma once

#include <functional>
#include <map>

#include "engine/Partida.h"

namespace olvenca::prueba {

class BombaGuionada final : public BombaDeEventos {
  public:
    // Runs accion at the k-th call from now (1: the next call).
    void EnLaLlamada(int k, std::function<void()> accion) {
        pendientes_[llamadas + k] = std::move(accion);
    }

    void ProcesarEventos() override {
        ++llamadas;
        const auto pendiente = pendientes_.find(llamadas);
        if (pendiente != pendientes_.end()) {
            const auto accion = std::move(pendiente->second);
            pendientes_.erase(pendiente);
            accion();
        }
    }

    int llamadas = 0;

  private:
    std::map<int, std::function<void()>> pendientes_;
};

}  // namespace olvenca::prueba

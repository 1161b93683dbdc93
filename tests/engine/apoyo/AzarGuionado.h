// Scripted random values: the engine gets exactly the values a test queued.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Aleatorio.h"

namespace olvenca::prueba {

// The script has run out: what ends a search that a test let run dry on purpose.
class GuionAgotado : public std::runtime_error {
  public:
    GuionAgotado() : std::runtime_error("the scripted random values ran out") {}
};

class AzarGuionado final : public FuenteAleatoria {
  public:
    // @throws std::invalid_argument for a value outside [0, 1), which no real
    // sequence gives.
    void Agregar(const std::vector<double>& valores) {
        for (double x : valores) {
            if (!(x >= 0.0 && x < 1.0)) {
                throw std::invalid_argument("scripted value outside [0, 1): " + std::to_string(x));
            }
            valores_.push_back(x);
        }
    }

    void SembrarAleatorio() override { ++siembras; }

    // @throws GuionAgotado when the script has run out, so a wrong script or a
    // search that would never end fails at once instead of looping.
    double Aleatorio() override {
        if (valores_.empty()) {
            throw GuionAgotado();
        }
        const double x = valores_.front();
        valores_.pop_front();
        return x;
    }

    std::size_t Quedan() const { return valores_.size(); }
    void Descartar() { valores_.clear(); }

    int siembras = 0;

  private:
    std::deque<double> valores_;
};

}  // namespace olvenca::prueba

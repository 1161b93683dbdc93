/*
 * Checks that ProcesarEventos, CuadroMensaje and FinPrograma do nothing while no services are
 * installed and otherwise reach the installed object, whose recorded strings let one comparison
 * cover order, count and arguments.
 */
#include "runtime/Plataforma.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olvenca {
namespace {

class ServiciosGrabados final : public ServiciosDeVentanas {
  public:
    void ProcesarEventos() override { llamadas.push_back("ProcesarEventos"); }
    void CuadroMensaje(const std::string& texto, EstiloMensaje estilo,
                       const std::string& titulo) override {
        // The style goes in as its number, so MbIconWarning is recorded as 48.
        llamadas.push_back("CuadroMensaje(" + texto + "|" +
                           std::to_string(static_cast<int>(estilo)) + "|" + titulo + ")");
    }
    void FinPrograma() override { llamadas.push_back("FinPrograma"); }

    std::vector<std::string> llamadas;
};

void LlamarTodos() {
    ProcesarEventos();
    CuadroMensaje("Hola", EstiloMensaje::MbIconWarning, "Olvenca");
    FinPrograma();
}

TEST(Plataforma, InstalledServicesReceiveEveryCallWithItsArguments) {
    InstalarServiciosDeVentanas(nullptr);
    LlamarTodos();  // nothing installed: each call does nothing, and nothing is kept for later

    ServiciosGrabados servicios;
    InstalarServiciosDeVentanas(&servicios);
    LlamarTodos();
    // The recorder is a local object, so it must be uninstalled before the test ends, or later
    // calls would go to a destroyed object.
    InstalarServiciosDeVentanas(nullptr);
    LlamarTodos();  // uninstalled again: nothing more arrives

    const std::vector<std::string> esperado{"ProcesarEventos", "CuadroMensaje(Hola|48|Olvenca)",
                                            "FinPrograma"};
    EXPECT_EQ(servicios.llamadas, esperado);
}

}  // namespace
}  // namespace olvenca

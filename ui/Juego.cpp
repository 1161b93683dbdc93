#include "ui/Juego.h"

namespace olvenca::ui {

FabricaDeJuego FabricaDelPrograma() {
    return [](Vista& vista) -> std::unique_ptr<OperacionesDelJuego> {
        return std::make_unique<JuegoPartida>(vista, std::make_unique<AleatorioDelSistema>(),
                                              std::make_unique<BombaDelPrograma>());
    };
}

}  // namespace olvenca::ui

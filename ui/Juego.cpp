/*
 * Builds the factory for the program's games; each call makes a new JuegoPartida owning its random
 * source and pump.
 */
#include "ui/Juego.h"

namespace olvenca::ui {

FabricaDeJuego FabricaDelPrograma(Despacho& despacho) {
    return [&despacho](Vista& vista) -> std::unique_ptr<OperacionesDelJuego> {
        return std::make_unique<JuegoPartida>(vista, std::make_unique<AleatorioDelSistema>(),
                                              std::make_unique<BombaDelDespacho>(despacho));
    };
}

}  // namespace olvenca::ui

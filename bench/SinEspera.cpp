// Module1's Main without the splash, for the benchmark only: the game window
// at once, so its start can be set beside the same-picture floor's. Built with
// app/main.cpp into olvenca_sin_espera; the program itself never uses it.
#include <memory>

#include "app/Module1.h"
#include "ui/frmAbout.h"

namespace olvenca::Module1 {

std::unique_ptr<ui::Form1> Main(ui::Despacho& despacho) {
    auto form1 = std::make_unique<ui::Form1>(despacho, ui::FabricaDelPrograma(despacho));
    auto acerca = std::make_shared<ui::Acerca>(*form1, despacho);
    form1->AlAbrirAcerca([acerca] { acerca->Mostrar(); });
    form1->show();
    return form1;
}

}  // namespace olvenca::Module1

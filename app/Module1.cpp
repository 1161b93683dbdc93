#include "app/Module1.h"

#include <memory>

#include "ui/frmAbout.h"
#include "ui/frmSplash.h"

namespace olvenca::Module1 {

std::unique_ptr<ui::Form1> Main(ui::Despacho& despacho) {
    std::unique_ptr<ui::Form1> form1;
    ui::frmSplash splash([&] {
        form1 = std::make_unique<ui::Form1>(despacho, ui::FabricaDelPrograma());
        // The game window's hook keeps its one About window, and goes with it.
        auto acerca = std::make_shared<ui::Acerca>(*form1, despacho);
        form1->AlAbrirAcerca([acerca] { acerca->Mostrar(); });
        form1->show();
        // Without a window manager nobody else gives it the keyboard.
        form1->raise();
        form1->activateWindow();
    });
    splash.exec();
    return form1;
}

}  // namespace olvenca::Module1

// main(): the application object, the window services, then Module1's Main.
#include <QApplication>

#include "app/Module1.h"
#include "ui/Despacho.h"
#include "ui/Fuentes.h"
#include "ui/Medidas.h"
#include "ui/Recursos.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("olvenca"));
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OLVENCA_APP_ID));
    QApplication::setFont(
        olvenca::ui::Fuente(olvenca::ui::fuentes::kDialogo, olvenca::ui::fuentes::kPuntosDialogo));
    QApplication::setWindowIcon(olvenca::ui::IconoDelPrograma());

    olvenca::ui::Despacho despacho;

    int estado = 0;
    {
        const std::unique_ptr<olvenca::ui::Form1> form1 = olvenca::Module1::Main(despacho);
        // Without the game window no window is open and the program ends here.
        if (form1 != nullptr && !despacho.Terminado()) {
            estado = QApplication::exec();
        }
    }
    return estado;
}

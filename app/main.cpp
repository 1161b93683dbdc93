// main(): the application object, the window services, then Module1's Main.
#include <QApplication>

#include "app/Module1.h"
#include "runtime/Plataforma.h"
#include "ui/Fuentes.h"
#include "ui/Medidas.h"
#include "ui/Recursos.h"

int main(int argc, char* argv[]) {
    // Accessibility on from the start, with or without a screen reader yet:
    // Qt looks for one only as the application starts, so one started later
    // would hear nothing until the game starts again.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("olvenca"));
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OLVENCA_APP_ID));
    QApplication::setFont(
        olvenca::ui::Fuente(olvenca::ui::fuentes::kDialogo, olvenca::ui::fuentes::kPuntosDialogo));
    QApplication::setWindowIcon(olvenca::ui::IconoDelPrograma());

    olvenca::ui::Despacho despacho;
    olvenca::InstalarServiciosDeVentanas(&despacho);

    int estado = 0;
    {
        const std::unique_ptr<olvenca::ui::Form1> form1 = olvenca::Module1::Main(despacho);
        // Without the game window no window is open and the program ends here.
        if (form1 != nullptr && !despacho.Terminado()) {
            estado = QApplication::exec();
        }
    }
    olvenca::InstalarServiciosDeVentanas(nullptr);
    return estado;
}

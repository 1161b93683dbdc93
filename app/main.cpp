// main(): the application object, the window services, then Module1's Main.
#include <cstdio>
#include <cstdlib>

#include "app/Module1.h"
#include "ui/Accesibles.h"
#include "ui/Aplicacion.h"
#include "ui/Despacho.h"
#include "ui/Fuentes.h"
#include "ui/Recursos.h"

int main(int argc, char* argv[]) {
    // Accessibility on from the start, with or without a screen reader yet:
    // Qt looks for one only as the application starts, so one started later
    // would hear nothing until the game starts again.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // In a Wayland session with an X server (XWayland) the windows go through
    // X, where they stand where they are placed: Wayland leaves every place to
    // the compositor. Wayland serves when X cannot. The user's own choice of
    // platform stands, and the choice is not passed on to programs started.
    const bool elegirPlataforma =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (elegirPlataforma) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
#endif
    olvenca::ui::Aplicacion app(argc, argv);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (elegirPlataforma) {
        qunsetenv("QT_QPA_PLATFORM");
    }
#endif
    // Before the first window, so that none tells anything before it shows.
    olvenca::ui::InstalarAccesibles();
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
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt's Wayland platform can hang as it closes the connection: when its
    // event thread is stopped just after a read was prepared for it, the
    // other thread waits for that read for good, more often on a busy machine.
    // Every window is gone by now, and the compositor clears up after a client
    // that leaves.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(estado);
    }
#endif
    return estado;
}

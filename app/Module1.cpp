#include "app/Module1.h"

#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QMetaObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "ui/frmAbout.h"
#include "ui/frmSplash.h"

namespace olvenca::Module1 {

namespace {

// Runs an action once, after a window's first paint has gone to the screen.
class TrasPrimerPintado final : public QObject {
  public:
    TrasPrimerPintado(QWidget& ventana, std::function<void()> accion) : accion_(std::move(accion)) {
        ventana.installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && accion_) {
            objeto->removeEventFilter(this);
            // Queued, so the paint is finished and flushed first; dropped
            // with this object if the window closes before it runs.
            QMetaObject::invokeMethod(this, std::exchange(accion_, {}), Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void()> accion_;
};

}  // namespace

std::unique_ptr<ui::Form1> Main(ui::Despacho& despacho) {
    std::unique_ptr<ui::Form1> form1;
    const auto preparar = [&] {
        if (form1 != nullptr) {
            return;
        }
        form1 = std::make_unique<ui::Form1>(despacho, ui::FabricaDelPrograma(despacho),
                                            ui::Form1::SinCargar{});
        // The game window's hook keeps its one About window, and goes with it.
        auto acerca = std::make_shared<ui::Acerca>(*form1, despacho);
        form1->AlAbrirAcerca([acerca] { acerca->Mostrar(); });
        // Drawn once off the screen: the glyphs of its fonts are rendered and
        // cached now, so that its first paint on the screen only copies them.
        form1->ensurePolished();
        form1->layout()->activate();  // its fixed size
        QImage borrador(form1->size(), QImage::Format_RGB32);
        form1->render(&borrador);
    };
    bool abierta = false;
    ui::frmSplash splash([&] {
        preparar();  // in case the tick came before the splash was painted
        form1->Cargar();
        form1->show();
        // Without a window manager nobody else gives it the keyboard once the
        // splash, which had it, is gone.
        form1->raise();
        form1->activateWindow();
        abierta = true;
    });
    // The game window is built while the splash shows, once the splash is on
    // the screen, so that its tick only has to load the window and show it.
    const TrasPrimerPintado preparacion(splash, preparar);
    splash.exec();
    if (!abierta) {
        form1.reset();  // a key closed the splash: the window never shows
    }
    return form1;
}

}  // namespace olvenca::Module1

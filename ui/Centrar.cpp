#include "ui/Centrar.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace olvenca::ui {

namespace {

// The top-left corner that centres a rectangle of that size on what the
// panels leave free of the screen. One larger than that keeps its top-left
// corner inside, where the title bar and the menu bar stay within reach.
QPoint Esquina(const QWidget& ventana, QSize tamano) {
    const QRect libre = ventana.screen()->availableGeometry();
    const QPoint centrada = libre.center() - QRect(QPoint(), tamano).center();
    return {std::max(centrada.x(), libre.left()), std::max(centrada.y(), libre.top())};
}

class AlExponer final : public QObject {
  public:
    explicit AlExponer(QWidget& ventana) : QObject(&ventana), ventana_(ventana) {
        ventana.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        QWindow* ventana = ventana_.windowHandle();
        if (objeto == ventana && evento->type() == QEvent::Expose && ventana->isExposed()) {
            ventana->removeEventFilter(this);
            // Before the expose is painted, so the window is drawn at its place.
            const QMargins marco = ventana->frameMargins();
            if (!marco.isNull()) {
                ventana->setPosition(Esquina(ventana_, ventana->size().grownBy(marco)) +
                                     QPoint(marco.left(), marco.top()));
            }
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& ventana_;
};

}  // namespace

void CentrarConMarco(QWidget& ventana) {
    // A window's pos() is its frame's corner, as far as the frame is known.
    ventana.move(Esquina(ventana, ventana.frameGeometry().size()));
    if (ventana.windowHandle() != nullptr) {
        new AlExponer(ventana);
    }
}

}  // namespace olvenca::ui

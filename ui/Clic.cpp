#include "ui/Clic.h"

#include <QEvent>
#include <QMouseEvent>

namespace olvenca::ui {

void EtiquetaClic::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        presionada_ = true;
    }
    evento->accept();
}

void EtiquetaClic::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        evento->accept();
        return;
    }
    const bool clic_completo = presionada_ && rect().contains(evento->position().toPoint());
    presionada_ = false;
    evento->accept();
    if (clic_completo) {
        emit clic();
    }
}

void EtiquetaClic::mouseDoubleClickEvent(QMouseEvent* evento) {
    evento->accept();
}

bool SinDobleClic::eventFilter(QObject* /*objeto*/, QEvent* evento) {
    return evento->type() == QEvent::MouseButtonDblClick;
}

}  // namespace olvenca::ui

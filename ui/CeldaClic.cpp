#include "ui/CeldaClic.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/Accesibles.h"
#include "ui/Lector.h"

namespace olvenca::ui {

namespace {

constexpr int kBordeCelda = 1;  // the single-line border
constexpr int kAnchoMarcoFoco = 2;

// Relative luminance as WCAG defines it, 0 (black) to 1 (white).
double Luminancia(const QColor& color) {
    const auto lineal = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(color.redF()) + 0.7152 * lineal(color.greenF()) +
           0.0722 * lineal(color.blueF());
}

// Black or white, whichever stands out more on the background; one of them
// always reaches a contrast of 4.5:1.
QColor ColorDeMarco(const QColor& fondo) {
    const double l = Luminancia(fondo);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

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

CeldaClic::CeldaClic(QWidget* padre) : EtiquetaClic(padre) {
    InstalarAccesibles();
}

void CeldaClic::PonerEstado(const QString& estado) {
    if (estado == estado_) {
        return;
    }
    const QString antes = Texto();
    estado_ = estado;
    QAccessibleTextUpdateEvent cambio(this, 0, antes, Texto());
    QAccessible::updateAccessibility(&cambio);
}

QString CeldaClic::Texto() const {
    return TextoDeCelda(lugar_, estado_);
}

void CeldaClic::paintEvent(QPaintEvent* evento) {
    QLabel::paintEvent(evento);
    if (!hasFocus()) {
        return;
    }
    QPainter pintor(this);
    const QRect marco = rect().adjusted(kBordeCelda, kBordeCelda, -kBordeCelda, -kBordeCelda);
    const QColor color = ColorDeMarco(palette().color(backgroundRole()));
    for (int i = 0; i < kAnchoMarcoFoco; ++i) {
        pintor.setPen(color);
        pintor.drawRect(marco.adjusted(i, i, -i - 1, -i - 1));
    }
}

void CeldaClic::focusInEvent(QFocusEvent* /*evento*/) {
    update(rect().adjusted(kBordeCelda, kBordeCelda, -kBordeCelda, -kBordeCelda));
}

void CeldaClic::focusOutEvent(QFocusEvent* /*evento*/) {
    update(rect().adjusted(kBordeCelda, kBordeCelda, -kBordeCelda, -kBordeCelda));
}

bool SinDobleClic::eventFilter(QObject* /*objeto*/, QEvent* evento) {
    return evento->type() == QEvent::MouseButtonDblClick;
}

}  // namespace olvenca::ui

#include "ui/Anuncio.h"

#include <QAccessible>
#include <QVariant>
#include <utility>

#include "ui/Accesibles.h"

namespace olvenca::ui {

Anuncio::Anuncio(QWidget* padre) : QWidget(padre) {
    InstalarAccesibles();
    setObjectName(QStringLiteral("anuncio"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    envio_.setSingleShot(true);
    envio_.setInterval(0);
    connect(&envio_, &QTimer::timeout, this, [this] { Enviar(); });
}

void Anuncio::Agregar(const Dicho& dicho) {
    envio_.start();
    pendientes_.push_back(dicho);
}

void Anuncio::Enviar(bool antesDeCuadro) {
    envio_.stop();
    const QString texto = Frase(std::exchange(pendientes_, {}), antesDeCuadro);
    if (texto.isEmpty()) {
        return;
    }
    texto_ = texto;
    QAccessibleEvent mostrado(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&mostrado);
    emit anunciado(texto_);
}

BarraDeEstado::BarraDeEstado(QWidget* padre) : QWidget(padre) {
    InstalarAccesibles();
    setObjectName(QStringLiteral("barraDeEstado"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BarraDeEstado::Describir(QWidget& linea, const QString& descripcion) {
    linea.setProperty(kDescripcionDeLinea, descripcion);
}

}  // namespace olvenca::ui

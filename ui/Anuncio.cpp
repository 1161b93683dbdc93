#include "ui/Anuncio.h"

#include <QAccessible>
#include <QVariant>

#include "ui/Accesibles.h"

namespace olvenca::ui {

namespace {

// The texts as one sentence, each ended by a full stop unless it ends with
// one or leads on to what follows with a colon.
QString Frase(const QStringList& textos) {
    QString frase;
    for (const QString& texto : textos) {
        if (!frase.isEmpty()) {
            frase += QLatin1Char(' ');
        }
        frase += texto;
        if (!texto.endsWith(QLatin1Char('.')) && !texto.endsWith(QLatin1Char(':'))) {
            frase += QLatin1Char('.');
        }
    }
    return frase;
}

}  // namespace

Anuncio::Anuncio(QWidget* padre) : QWidget(padre) {
    InstalarAccesibles();
    setObjectName(QStringLiteral("anuncio"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    envio_.setSingleShot(true);
    envio_.setInterval(0);
    connect(&envio_, &QTimer::timeout, this, &Anuncio::Enviar);
}

void Anuncio::Agregar(const QString& texto, int fuente) {
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty() || (!pendientes_.empty() && pendientes_.back().texto == limpio)) {
        return;
    }
    envio_.start();
    for (Pendiente& pendiente : pendientes_) {
        if (fuente >= 0 && pendiente.fuente == fuente) {
            pendiente.texto = limpio;
            return;
        }
    }
    pendientes_.push_back({fuente, limpio});
}

void Anuncio::Enviar() {
    envio_.stop();
    if (pendientes_.empty()) {
        return;
    }
    QStringList textos;
    for (const Pendiente& pendiente : pendientes_) {
        textos.append(pendiente.texto);
    }
    texto_ = Frase(textos);
    pendientes_.clear();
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

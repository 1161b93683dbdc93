#include "ui/Anuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <utility>

namespace olvenca::ui {

namespace {

class AnuncioAccesible final : public QAccessibleWidget {
  public:
    explicit AnuncioAccesible(QWidget* anuncio)
        : QAccessibleWidget(anuncio, QAccessible::Notification) {}
    // Read from the object, so that no name-change event goes out: Qt 6.4
    // sends the object instead of the new name with it.
    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Name) {
            return static_cast<const Anuncio*>(widget())->Texto();
        }
        return QAccessibleWidget::text(tipo);
    }
};

constexpr const char* kDescripcion = "olvenca_descripcion";

// A line of the status bar: its text, and which line it is.
class LineaAccesible final : public QAccessibleWidget {
  public:
    explicit LineaAccesible(QWidget* linea) : QAccessibleWidget(linea, QAccessible::StaticText) {}
    QString text(QAccessible::Text tipo) const override {
        switch (tipo) {
            case QAccessible::Name:
                return static_cast<const QLabel*>(widget())->text();
            case QAccessible::Description:
                return widget()->property(kDescripcion).toString();
            default:
                return QAccessibleWidget::text(tipo);
        }
    }
};

QAccessibleInterface* AccesibleDeAnuncio(const QString& clase, QObject* objeto) {
    if (!objeto->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(objeto);
    if (clase == QLatin1String("QLabel") && widget->property(kDescripcion).isValid()) {
        return new LineaAccesible(widget);
    }
    if (clase == QLatin1String(Anuncio::staticMetaObject.className())) {
        return new AnuncioAccesible(widget);
    }
    if (clase == QLatin1String(BarraDeEstado::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    return nullptr;
}

void InstalarFabrica() {
    // Before the first object has an accessible interface, which Qt keeps.
    static const bool instalada = [] {
        QAccessible::installFactory(AccesibleDeAnuncio);
        return true;
    }();
    static_cast<void>(instalada);
}

}  // namespace

Anuncio::Anuncio(QWidget* padre) : QWidget(padre) {
    InstalarFabrica();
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
    InstalarFabrica();
    setObjectName(QStringLiteral("barraDeEstado"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BarraDeEstado::Describir(QWidget& linea, const QString& descripcion) {
    linea.setProperty(kDescripcion, descripcion);
}

}  // namespace olvenca::ui

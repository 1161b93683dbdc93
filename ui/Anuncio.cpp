/*
 * Gathers short texts into one spoken announcement and gives the widgets concerned their
 * accessible interfaces. Agregar queues a text and starts a zero-length timer; Enviar, called by
 * that timer or directly, joins the queue into texto_, raises an accessibility event and emits the
 * signal. The interface reads texto_ back when it is asked for the name. Both widget constructors
 * install the factory that chooses the interface.
 */
#include "ui/Anuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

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
            // The cast holds because the factory creates this interface only for the class name of
            // Anuncio, which is final.
            return static_cast<const Anuncio*>(widget())->Texto();
        }
        return QAccessibleWidget::text(tipo);
    }
};

// The property does two jobs: its presence makes the factory treat a label as a status line, and
// its value is the description.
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
    // Qt offers factories any QObject, so this check must precede the cast below. A null result
    // leaves the choice to Qt's other factories.
    if (!objeto->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(objeto);
    // isValid() asks whether the property was set, so a label given an empty description still
    // counts as a line.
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

// The texts as one sentence, each ended by a full stop unless it ends with
// one or leads on to what follows with a colon.
QString Frase(const QStringList& textos) {
    // For example, "Agua", "Tu turno:" and "Listo." become "Agua. Tu turno: Listo."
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
    InstalarFabrica();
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
    // Only the last waiting text is compared, so A, B, A without a source keeps all three.
    if (limpio.isEmpty() || (!pendientes_.empty() && pendientes_.back().texto == limpio)) {
        return;
    }
    // Started before the loop, because the replacing branch returns early and needs the timer too.
    envio_.start();
    for (Pendiente& pendiente : pendientes_) {
        // A replacement keeps the older text's place: with A from source 0 and B from source 1
        // waiting, C from source 0 gives "C. B." The default of -1 matches nothing, so texts
        // without a source are appended.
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
    // Set before the event goes out, since a screen reader answers it by asking for the name. The
    // queue is also emptied first, so a slot that calls Agregar begins a new announcement.
    texto_ = Frase(textos);
    pendientes_.clear();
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
    // Call this before the label first gets an accessible interface: the factory looks at the
    // property only when it creates one.
    linea.setProperty(kDescripcion, descripcion);
}

}  // namespace olvenca::ui

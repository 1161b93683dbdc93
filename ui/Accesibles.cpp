#include "ui/Accesibles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QVariant>
#include <memory>

#include "ui/Anuncio.h"
#include "ui/CeldaClic.h"

namespace olvenca::ui {

namespace {

// A grid cell, as a screen reader reads it: its name (what it says as it gets
// the focus, which holds its state) and no description, which Orca would
// speak after the name. Its text holds its place and its state, as one line:
// braille shows an object's text, and flat review reads a row of cells by it. The
// role is that of a plain part of the window, which screen readers speak
// without a role word: as a table cell outside a table, Orca shows it in
// braille as nothing.
class CeldaAccesible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit CeldaAccesible(QWidget* celda) : QAccessibleWidget(celda, QAccessible::Client) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(tipo);
    }
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.focusable = true;
        return estado;
    }
    QString text(QAccessible::Text tipo) const override {
        switch (tipo) {
            case QAccessible::Name:
                return static_cast<const CeldaClic*>(widget())->Dicho();
            case QAccessible::Description:
                return {};
            default:
                return QAccessibleWidget::text(tipo);
        }
    }

    // The text: one line, nowhere editable, its every character over the
    // whole cell, since none of it is drawn.
    QString text(int inicio, int fin) const override { return Leido().mid(inicio, fin - inicio); }
    int characterCount() const override { return static_cast<int>(Leido().size()); }
    QRect characterRect(int /*posicion*/) const override { return rect(); }
    int offsetAtPoint(const QPoint& punto) const override {
        return rect().contains(punto) ? 0 : -1;
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*posicion*/) override {}
    int selectionCount() const override { return 0; }
    void selection(int /*indice*/, int* inicio, int* fin) const override { *inicio = *fin = 0; }
    void addSelection(int /*inicio*/, int /*fin*/) override {}
    void removeSelection(int /*indice*/) override {}
    void setSelection(int /*indice*/, int /*inicio*/, int /*fin*/) override {}
    void scrollToSubstring(int /*inicio*/, int /*fin*/) override {}
    QString attributes(int /*posicion*/, int* inicio, int* fin) const override {
        *inicio = 0;
        *fin = characterCount();
        return {};
    }

  private:
    QString Leido() const { return static_cast<const CeldaClic*>(widget())->Texto(); }
};

// The text of the announcement, as a label inside it: Orca shows in braille
// the labels inside a notification, never its name.
class TextoDeAnuncio final : public QAccessibleInterface {
  public:
    explicit TextoDeAnuncio(const Anuncio& anuncio) : anuncio_(anuncio) {}
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(const_cast<Anuncio*>(&anuncio_));
    }
    QAccessibleInterface* child(int /*indice*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*hijo*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text tipo) const override {
        return tipo == QAccessible::Name ? anuncio_.Texto() : QString();
    }
    void setText(QAccessible::Text /*tipo*/, const QString& /*texto*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State estado;
        estado.invisible = true;
        return estado;
    }

  private:
    const Anuncio& anuncio_;
};

// An announcement: a notification with no name of its own, since Orca speaks
// a notification's name and then the labels inside it that differ from it,
// and shows only those in braille.
class AnuncioAccesible final : public QAccessibleWidget {
  public:
    explicit AnuncioAccesible(QWidget* anuncio)
        : QAccessibleWidget(anuncio, QAccessible::Notification) {}
    ~AnuncioAccesible() override {
        if (texto_ != 0) {
            QAccessible::deleteAccessibleInterface(texto_);
        }
    }
    AnuncioAccesible(const AnuncioAccesible&) = delete;
    AnuncioAccesible& operator=(const AnuncioAccesible&) = delete;

    QString text(QAccessible::Text tipo) const override {
        return tipo == QAccessible::Name ? QString() : QAccessibleWidget::text(tipo);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int indice) const override {
        if (indice != 0) {
            return nullptr;
        }
        if (texto_ == 0) {
            texto_ = QAccessible::registerAccessibleInterface(
                new TextoDeAnuncio(*static_cast<const Anuncio*>(widget())));
        }
        return QAccessible::accessibleInterface(texto_);
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        return texto_ != 0 && hijo == QAccessible::accessibleInterface(texto_) ? 0 : -1;
    }

  private:
    mutable QAccessible::Id texto_ = 0;
};

// A message box, named by its title and its text: Orca shows in braille the
// names of the windows around the focused button, never the text inside
// them, and speaks a label whose text is in the name only once.
class CuadroAccesible final : public QAccessibleWidget {
  public:
    explicit CuadroAccesible(QWidget* cuadro)
        : QAccessibleWidget(cuadro, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text tipo) const override {
        if (tipo != QAccessible::Name) {
            return QAccessibleWidget::text(tipo);
        }
        const auto* cuadro = static_cast<const QMessageBox*>(widget());
        return NombreDeCuadro(cuadro->windowTitle(), cuadro->text());
    }
};

// A line of the status bar: its text, and which line it is.
class LineaAccesible final : public QAccessibleWidget {
  public:
    explicit LineaAccesible(QWidget* linea) : QAccessibleWidget(linea, QAccessible::StaticText) {}
    QString text(QAccessible::Text tipo) const override {
        switch (tipo) {
            case QAccessible::Name:
                return static_cast<const QLabel*>(widget())->text();
            case QAccessible::Description:
                return widget()->property(kDescripcionDeLinea).toString();
            default:
                return QAccessibleWidget::text(tipo);
        }
    }
};

template <typename Clase>
bool Es(const QString& clase) {
    return clase == QLatin1String(Clase::staticMetaObject.className());
}

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    if (!objeto->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(objeto);
    if (Es<CeldaClic>(clase)) {
        return new CeldaAccesible(widget);
    }
    if (Es<QLabel>(clase) && widget->property(kDescripcionDeLinea).isValid()) {
        return new LineaAccesible(widget);
    }
    if (Es<Anuncio>(clase)) {
        return new AnuncioAccesible(widget);
    }
    if (Es<QMessageBox>(clase)) {
        return new CuadroAccesible(widget);
    }
    if (Es<BarraDeEstado>(clase)) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    return nullptr;
}

// What a window tells assistive technology before it shows is dropped: a
// screen reader that hears of it asks for its state and keeps the answer, not
// visible, and Qt 6.4 tells only "showing" when the window shows, never
// "visible", so Orca's flat review would find the window blank. Told nothing
// before, the screen reader asks once the window shows.
QAccessible::UpdateHandler previo = nullptr;

void AlActualizar(QAccessibleEvent* evento) {
    if (AntesDeMostrarse(*evento) || VueltaCallada(*evento)) {
        return;
    }
    if (previo != nullptr) {
        previo(evento);
        return;
    }
    // Without a handler Qt delivers the event to the platform itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(evento);
    QAccessible::installUpdateHandler(AlActualizar);
}

// Until when a window's return from a box goes untold, on the window itself.
constexpr char kVueltaCallada[] = "olvenca_vuelta_callada";
constexpr int kSegundoDeVuelta = 1000;  // ms

bool EnSuVuelta(const QObject* objeto) {
    if (objeto == nullptr || !objeto->isWidgetType() ||
        !static_cast<const QWidget*>(objeto)->isWindow()) {
        return false;
    }
    const QVariant hasta = objeto->property(kVueltaCallada);
    return hasta.isValid() && QDeadlineTimer::current().deadline() < hasta.toLongLong();
}

bool TeclaCallada(const QKeyEvent& tecla) {
    const QWidget* foco = QApplication::focusWidget();
    const auto* ventana =
        foco != nullptr ? dynamic_cast<const TeclasCalladas*>(foco->window()) : nullptr;
    return ventana != nullptr && ventana->Callada(tecla);
}

}  // namespace

QString NombreDeCuadro(const QString& titulo, const QString& texto) {
    if (texto.isEmpty()) {
        return titulo;
    }
    const bool cerrado = titulo.endsWith(QLatin1Char(':')) || titulo.endsWith(QLatin1Char('.'));
    return titulo + (cerrado ? QStringLiteral(" ") : QStringLiteral(". ")) + texto;
}

void CallarVuelta(QWidget& ventana, Cuadro cuadro) {
    // Qt may activate the window as the box hides, before the box returns.
    const QDeadlineTimer hasta = cuadro == Cuadro::Abierto ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                           : QDeadlineTimer(kSegundoDeVuelta);
    ventana.setProperty(kVueltaCallada, hasta.deadline());
}

bool VueltaCallada(const QAccessibleEvent& evento) {
    return evento.type() == QAccessible::StateChanged &&
           static_cast<const QAccessibleStateChangeEvent&>(evento).changedStates().active &&
           EnSuVuelta(evento.object());
}

std::optional<bool> EntregarSinOir(QObject* receptor, QEvent* evento) {
    if (!evento->spontaneous()) {
        return std::nullopt;
    }
    switch (evento->type()) {
        case QEvent::WindowActivate:
            if (!EnSuVuelta(receptor)) {
                return std::nullopt;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!TeclaCallada(*static_cast<const QKeyEvent*>(evento))) {
                return std::nullopt;
            }
            break;
        default:
            return std::nullopt;
    }
    const std::unique_ptr<QEvent> copia(evento->clone());
    const bool entregado = QCoreApplication::sendEvent(receptor, copia.get());
    evento->setAccepted(copia->isAccepted());
    return entregado;
}

bool AntesDeMostrarse(const QAccessibleEvent& evento) {
    if (evento.type() == QAccessible::ObjectHide || evento.type() == QAccessible::ObjectDestroyed) {
        return false;
    }
    const QObject* objeto = evento.object();
    return objeto != nullptr && objeto->isWidgetType() &&
           !static_cast<const QWidget*>(objeto)->window()->isVisible();
}

void InstalarAccesibles() {
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        previo = QAccessible::installUpdateHandler(AlActualizar);
        return true;
    }();
    static_cast<void>(instalada);
}

}  // namespace olvenca::ui

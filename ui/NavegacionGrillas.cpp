#include "ui/NavegacionGrillas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>

#include "ui/CeldaClic.h"

namespace olvenca::ui {

// The filter sits on the application, so it sees keys bound for any widget; the application object
// must exist before this is constructed.
Repeticiones::Repeticiones() {
    QCoreApplication::instance()->installEventFilter(this);
}

// Besides flagged repeats, a press with the same key and time as the last release counts as held:
// released at 5000 and pressed at 5000 is a repeat, pressed at 5040 is a new press.
bool Repeticiones::Repetida(const QKeyEvent& tecla) const {
    // Events made up in the program itself carry no time.
    return tecla.isAutoRepeat() ||
           (tecla.key() == soltada_ && tecla.timestamp() != 0 && tecla.timestamp() == horaSoltada_);
}

bool Repeticiones::eventFilter(QObject* /*objeto*/, QEvent* evento) {
    if (evento->type() == QEvent::KeyRelease) {
        const auto& tecla = static_cast<const QKeyEvent&>(*evento);
        soltada_ = tecla.key();
        horaSoltada_ = tecla.timestamp();
    } else if (evento->type() == QEvent::ShortcutOverride) {
        // Qt sends ShortcutOverride before it fires a shortcut, and activated() carries no key
        // event, so the verdict is stored here for the shortcut's handler.
        atajoRepetido_ = Repetida(static_cast<const QKeyEvent&>(*evento));
    }
    return false;
}

NavegacionGrillas::NavegacionGrillas(QWidget& ventana, const Celdas& maquina, const Celdas& jugador)
    : QObject(&ventana), ventana_(ventana), maquina_(maquina), jugador_(jugador) {
    for (const Celdas* celdas : {&maquina_, &jugador_}) {
        for (CeldaClic* celda : *celdas) {
            celda->installEventFilter(this);
        }
    }
    // Window shortcuts, so they work from every control of the window and
    // from the grids, and not while a message box is open.
    auto* adelante = new QShortcut(QKeySequence(Qt::Key_F6), &ventana_);
    auto* atras = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), &ventana_);
    for (QShortcut* atajo : {adelante, atras}) {
        atajo->setContext(Qt::WindowShortcut);
        // This stops repeats that Qt flags; the AtajoRepetido check below covers those recognised
        // by their time alone.
        atajo->setAutoRepeat(false);
    }
    for (const bool haciaAdelante : {true, false}) {
        connect(haciaAdelante ? adelante : atras, &QShortcut::activated, this,
                [this, haciaAdelante] {
                    if (!repeticiones_.AtajoRepetido()) {
                        Ciclar(haciaAdelante);
                    }
                });
    }
}

// Leaves lugar untouched when it returns false. The index found is the position in the grid's
// array, row by row.
bool NavegacionGrillas::Buscar(const QObject* objeto, Lugar& lugar) const {
    for (const Grilla grilla : {Grilla::Maquina, Grilla::Jugador}) {
        const Celdas& celdas = De(grilla);
        const auto hallada = std::find(celdas.begin(), celdas.end(), objeto);
        if (hallada != celdas.end()) {
            lugar = {grilla, static_cast<int>(hallada - celdas.begin())};
            return true;
        }
    }
    return false;
}

// Forward goes control, Jugador, Maquina, control; backward is the reverse. In Jugador, F6
// compares true == true and enters Maquina; in Maquina it compares false == true and goes back.
void NavegacionGrillas::Ciclar(bool adelante) {
    QWidget* foco = QApplication::focusWidget();
    Lugar lugar{};
    if (foco == nullptr || !Buscar(foco, lugar)) {
        origen_ = foco;
        Entrar(adelante ? Grilla::Jugador : Grilla::Maquina);
    } else if ((lugar.grilla == Grilla::Jugador) == adelante) {
        Entrar(adelante ? Grilla::Maquina : Grilla::Jugador);
    } else {
        Volver();
    }
}

void NavegacionGrillas::Entrar(Grilla grilla) {
    // actual_ follows FocusIn, so a cell focused by any means is the one returned to.
    De(grilla)[actual_[Indice(grilla)]]->setFocus(Qt::OtherFocusReason);
}

void NavegacionGrillas::Volver() {
    if (origen_ != nullptr && origen_->isVisible() && origen_->isEnabled()) {
        origen_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The control is gone from view: the first one that Tab would reach.
    for (QWidget* control = ventana_.nextInFocusChain(); control != &ventana_;
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->isVisible() &&
            control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool NavegacionGrillas::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::FocusIn) {
        return false;
    }
    Lugar lugar{};
    if (!Buscar(objeto, lugar)) {
        return false;
    }
    if (tipo == QEvent::FocusIn) {
        actual_[Indice(lugar.grilla)] = lugar.indice;
        // Returning false lets the cell still handle its own focus event.
        return false;
    }
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    // Tab and Shift+Tab leave the grid into the Tab chain, as from any control.
    if (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab) {
        return false;
    }
    // Movement and action keys come first; the reading callback gets just what Tecla declines, and
    // once per held key.
    if (tipo == QEvent::KeyPress && !Tecla(lugar, tecla) && lectura_ &&
        !repeticiones_.Repetida(tecla)) {
        lectura_(lugar.grilla, lugar.indice, tecla);
    }
    // Every other key ends here: nothing typed in a grid reaches another control.
    return true;
}

bool ClicDeTeclado(const QKeyEvent& tecla) {
    const bool deClic = tecla.key() == Qt::Key_Space || tecla.key() == Qt::Key_Return ||
                        tecla.key() == Qt::Key_Enter;
    return deClic && (tecla.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool NavegacionGrillas::Tecla(const Lugar& lugar, const QKeyEvent& tecla) {
    if (ClicDeTeclado(tecla)) {
        // A held key acts once, as a double click counts once. The same
        // signal as the mouse's click, so the same dispatch runs.
        if (!repeticiones_.Repetida(tecla)) {
            emit De(lugar.grilla)[lugar.indice]->clic();
        }
        return true;
    }
    if ((tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    int fila = lugar.indice / kLado;
    int columna = lugar.indice % kLado;
    switch (tecla.key()) {
        case Qt::Key_Left:
            columna = std::max(columna - 1, 0);
            break;
        case Qt::Key_Right:
            columna = std::min(columna + 1, kLado - 1);
            break;
        case Qt::Key_Up:
            fila = std::max(fila - 1, 0);
            break;
        case Qt::Key_Down:
            fila = std::min(fila + 1, kLado - 1);
            break;
        case Qt::Key_Home:
            columna = 0;
            break;
        case Qt::Key_End:
            columna = kLado - 1;
            break;
        case Qt::Key_PageUp:
            fila = 0;
            break;
        case Qt::Key_PageDown:
            fila = kLado - 1;
            break;
        case Qt::Key_Escape:
            Volver();
            return true;
        default:
            return false;
    }
    De(lugar.grilla)[fila * kLado + columna]->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace olvenca::ui

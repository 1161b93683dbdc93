// What a screen reader finds in the game window beyond its controls: the
// status bar around the two lines, the announcements of what happens, and the
// keys that read a row, a column, the two lines or the keys again. The words
// and when they are said come from the Lector.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "ui/Anuncio.h"
#include "ui/CeldaClic.h"
#include "ui/Distribucion.h"
#include "ui/Form1.h"
#include "ui/NavegacionGrillas.h"
#include "ui/RectTwips.h"

namespace olvenca::ui {

QWidget* Form1::CrearBarraDeEstado() {
    // Around the two lines, which keep their places in the client area.
    barraDeEstado_ = new BarraDeEstado(fondo_);
    barraDeEstado_->setGeometry(
        RectTwips(form1::kLineaEstado).united(RectTwips(form1::kLineaMensajes)));
    return barraDeEstado_;
}

void Form1::PrepararLector() {
    // A screen reader speaks the window's description each time the window
    // gets the focus back, after every message box.
    setAccessibleDescription(lector_.Descripcion());
    // A cell's name says the grid when the focus comes to it from elsewhere;
    // the cell it left says its state and place alone again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        if (ahora == nullptr || ahora->window() != this) {
            return;
        }
        const std::optional<LugarEnGrilla> previa = LugarDe(antes);
        const std::optional<LugarEnGrilla> lugar = LugarDe(ahora);
        lector_.Enfocar(lugar ? std::optional(lugar->grilla) : std::nullopt,
                        lugar ? lugar->indice : -1);
        for (const std::optional<LugarEnGrilla>& cual : {previa, lugar}) {
            if (cual) {
                Celda(*cual)->PonerDicho(lector_.AlEnfocar(cual->grilla, cual->indice));
            }
        }
        Describir();
    });
    // In the status bar, so that screen readers speak it without a role word;
    // hidden, so that the status bar reads the two lines only.
    anuncio_ = new Anuncio(barraDeEstado_);
    // Every key, from anywhere in the window.
    auto* teclas = new QShortcut(QKeySequence(Qt::Key_F2), this);
    teclas->setContext(Qt::WindowShortcut);
    teclas->setAutoRepeat(false);
    connect(teclas, &QShortcut::activated, this, [this] {
        anuncio_->Enviar();
        Anunciar(Dicho{Fuente::Pedido, TodasLasTeclas()});
        anuncio_->Enviar();
    });
}

CeldaClic* Form1::Celda(LugarEnGrilla lugar) const {
    return (lugar.grilla == Grilla::Maquina ? celdasMaquina_ : celdasJugador_)[lugar.indice];
}

std::optional<Form1::LugarEnGrilla> Form1::LugarDe(const QWidget* control) const {
    for (const Grilla grilla : {Grilla::Maquina, Grilla::Jugador}) {
        const auto& celdas = grilla == Grilla::Maquina ? celdasMaquina_ : celdasJugador_;
        const auto celda = std::find(celdas.begin(), celdas.end(), control);
        if (control != nullptr && celda != celdas.end()) {
            return LugarEnGrilla{grilla, static_cast<int>(celda - celdas.begin())};
        }
    }
    return std::nullopt;
}

void Form1::Anunciar(const std::optional<Dicho>& dicho) {
    if (dicho) {
        anuncio_->Agregar(*dicho);
    }
}

void Form1::PonerLinea(Linea linea, std::string_view texto) {
    Anunciar(lector_.PonerLinea(linea, texto));
    Describir();
}

void Form1::Describir() {
    const QString descripcion = lector_.Descripcion();
    if (accessibleDescription() != descripcion) {
        setAccessibleDescription(descripcion);
    }
}

void Form1::AnunciarCelda(Grilla grilla, int indice, std::string_view texto, ColorCelda color) {
    // The cell under the cursor tells its change at once; after a message box
    // the focus coming back to it tells it. Any other cell tells it when the
    // cursor reaches it.
    CeldaClic* celda = Celda({grilla, indice});
    const bool bajoElCursor = !trasCuadro_ && celda->window()->focusWidget() == celda;
    Anunciar(lector_.PonerCelda(grilla, indice, texto, color, bajoElCursor));
    celda->PonerEstado(lector_.Estado(grilla, indice));
    celda->PonerDicho(lector_.AlEnfocar(grilla, indice));
}

void Form1::TrasCuadro() {
    // Until the operation that opened the box has run to its end.
    if (!trasCuadro_) {
        trasCuadro_ = true;
        QTimer::singleShot(0, this, [this] { trasCuadro_ = false; });
    }
}

bool Form1::Callada(const QKeyEvent& tecla) const {
    return ClicDeTeclado(tecla) && LugarDe(QApplication::focusWidget()).has_value() &&
           lector_.Pulsar().has_value();
}

void Form1::AlPulsar() {
    // A click that the game refuses in silence gets its answer.
    if (const std::optional<Dicho> respuesta = lector_.Pulsar()) {
        anuncio_->Enviar();
        anuncio_->Agregar(*respuesta);
        anuncio_->Enviar();
    }
}

bool Form1::Leer(Grilla grilla, int indice, const QKeyEvent& tecla) {
    if ((tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    QString texto;
    switch (tecla.key()) {
        case Qt::Key_F:
            texto = lector_.Fila(grilla, indice);
            break;
        case Qt::Key_C:
            texto = lector_.Columna(grilla, indice);
            break;
        case Qt::Key_E:
            texto = lector_.Lineas();
            break;
        default:
            return false;
    }
    anuncio_->Enviar();
    anuncio_->Agregar({Fuente::Pedido, texto});
    anuncio_->Enviar();
    return true;
}

}  // namespace olvenca::ui

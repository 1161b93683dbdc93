// What a screen reader finds in the game window beyond its controls: the
// status bar around the two lines, the announcements of what happens, and the
// keys that read a row, a column or the two lines again.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "ui/Anuncio.h"
#include "ui/CeldaClic.h"
#include "ui/Distribucion.h"
#include "ui/Form1.h"
#include "ui/Medidas.h"
#include "ui/Resumen.h"

namespace olvenca::ui {

namespace {

// The window's own description, which a screen reader speaks when the window
// first gets the focus: the keys to play with.
const char* const kTeclas =
    "Teclas: F6 lleva a la grilla Tus barcos, otra vez F6 a Mis barcos; las flechas mueven "
    "la celda; Espacio o Intro ubica el barco o dispara; en una grilla, F lee la fila, C la "
    "columna y E las líneas de estado y mensajes; Escape vuelve; F1 ayuda, F4 sale.";

}  // namespace

QWidget* Form1::CrearBarraDeEstado() {
    // Around the two lines, which keep their places in the client area.
    barraDeEstado_ = new BarraDeEstado(fondo_);
    barraDeEstado_->setGeometry(
        RectTwips(form1::kLineaEstado).united(RectTwips(form1::kLineaMensajes)));
    return barraDeEstado_;
}

void Form1::PrepararLector() {
    // Told while the keyboard is outside the grids: a screen reader speaks the
    // window's description each time the window gets the focus back, after
    // every message box, and a player in a grid knows the keys by then.
    setAccessibleDescription(QString::fromUtf8(kTeclas));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*antes*/, QWidget* ahora) {
        if (ahora == nullptr || ahora->window() != this) {
            return;
        }
        const bool enGrilla = qobject_cast<CeldaClic*>(ahora) != nullptr;
        const QString descripcion = enGrilla ? QString() : QString::fromUtf8(kTeclas);
        if (accessibleDescription() != descripcion) {
            setAccessibleDescription(descripcion);
        }
    });
    // In the status bar, so that screen readers speak it without a role word;
    // hidden, so that the status bar reads the two lines only.
    anuncio_ = new Anuncio(barraDeEstado_);
}

void Form1::PonerLinea(QLabel* linea, const QString& texto) {
    // The same text again is nothing new to tell.
    if (texto != linea->text()) {
        anuncio_->Agregar(texto, linea == lineaEstado_ ? 0 : 1);
    }
    linea->setText(texto);
}

void Form1::AnunciarCelda(CeldaClic* propia, const QString& descripcion) {
    // The cell under the cursor tells its change at once; after a message box
    // the focus coming back to it tells it. Any other cell tells it when the
    // cursor reaches it.
    if (!trasCuadro_ && propia->window()->focusWidget() == propia &&
        descripcion != propia->Descripcion()) {
        anuncio_->Agregar(descripcion);
    }
    propia->PonerDescripcion(descripcion);
}

void Form1::TrasCuadro() {
    // Until the operation that opened the box has run to its end.
    if (!trasCuadro_) {
        trasCuadro_ = true;
        QTimer::singleShot(0, this, [this] { trasCuadro_ = false; });
    }
}

bool Form1::Leer(Grilla grilla, int indice, const QKeyEvent& tecla) {
    if ((tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const auto& celdas = grilla == Grilla::Maquina ? celdasMaquina_ : celdasJugador_;
    const int fila = indice / kLado;
    const int columna = indice % kLado;
    std::array<QString, kLado> linea;
    QString texto;
    switch (tecla.key()) {
        case Qt::Key_F:
            for (int k = 0; k < kLado; ++k) {
                linea[static_cast<std::size_t>(k)] = celdas[fila * kLado + k]->Descripcion();
            }
            texto = ResumenDeLinea(QStringLiteral("Fila %1").arg(fila), linea);
            break;
        case Qt::Key_C:
            for (int k = 0; k < kLado; ++k) {
                linea[static_cast<std::size_t>(k)] = celdas[k * kLado + columna]->Descripcion();
            }
            texto = ResumenDeLinea(QStringLiteral("Columna %1").arg(columna), linea);
            break;
        case Qt::Key_E:
            texto = LineasDeEstado(lineaEstado_->text(), lineaMensajes_->text());
            break;
        default:
            return false;
    }
    anuncio_->Enviar();
    anuncio_->Agregar(texto);
    anuncio_->Enviar();
    return true;
}

}  // namespace olvenca::ui

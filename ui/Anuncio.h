// What the game window tells a screen reader beyond its controls: an
// announcement that is spoken whatever has the focus, and the status bar
// that holds the status and message lines. Neither draws anything.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "ui/Lector.h"

namespace olvenca::ui {

// An object that assistive technology knows as a notification: each time it
// tells that it shows a new text, a screen reader speaks that text at once,
// without moving the focus. The widget itself stays hidden and has no size.
//
// The texts added within one turn of the event loop go out together, as one
// sentence (Frase), so that the last does not cut off the others.
class Anuncio final : public QWidget {
    Q_OBJECT
  public:
    explicit Anuncio(QWidget* padre);

    // Adds a text to the next announcement, which goes out on the next turn of
    // the event loop.
    void Agregar(const Dicho& dicho);
    // Sends what was added, now; nothing when nothing is waiting. Before a
    // message box opens (`antesDeCuadro`), so that the box's own speech is not
    // cut off by it.
    void Enviar(bool antesDeCuadro = false);

    // The text of the last announcement sent, as assistive technology reads it.
    const QString& Texto() const { return texto_; }

  signals:
    // Each announcement as it goes out.
    void anunciado(const QString& texto);

  private:
    std::vector<Dicho> pendientes_;
    QString texto_;
    QTimer envio_;
};

// A container that assistive technology knows as the window's status bar, so
// that a screen reader's status-bar command reads the lines inside it. It
// paints nothing and takes no clicks: its lines look and act as without it.
class BarraDeEstado final : public QWidget {
    Q_OBJECT
  public:
    explicit BarraDeEstado(QWidget* padre);

    // Gives a label inside it the description that assistive technology reads
    // beside its text ("Línea de estado"), without a change event: a screen
    // reader that hears of a control before its window shows keeps it as
    // hidden for good.
    static void Describir(QWidget& linea, const QString& descripcion);
};

}  // namespace olvenca::ui

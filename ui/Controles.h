// The small factories the windows build their controls with: a name and a
// place, the platform colours, labels, lines and buttons.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

class QAbstractButton;
class QLabel;
class QPalette;
class QPushButton;
class QWidget;

namespace olvenca::ui {

// Gives a new control its objectName (which tests and screen readers find it
// by) and its place.
template <typename Control>
Control* Poner(Control* control, const char* nombre, QRect lugar) {
    control->setObjectName(QString::fromLatin1(nombre));
    control->setGeometry(lugar);
    return control;
}

// Colours are platform colour values (Colores.h). A disabled control keeps the
// desktop's grey text, so it looks disabled.
void ColorearTexto(QWidget* control, std::uint32_t texto);
// The background colour, painted only where the control fills its background.
void ColorearFondo(QWidget* control, std::uint32_t fondo);
// Text and background, and the control fills its background.
void Colorear(QWidget* control, std::uint32_t texto, std::uint32_t fondo);
// The same with a palette made once by Paleta: the controls that share it
// share one copy, and Qt resolves it once.
void Colorear(QWidget* control, const QPalette& paleta);
// The palette Colorear gives a child of padre.
QPalette Paleta(const QWidget* padre, std::uint32_t texto, std::uint32_t fondo);

// A label whose text starts at its top, aligned left or right; a wrapping one
// breaks its text at word boundaries.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QRect lugar,
                 Qt::Alignment horizontal = Qt::AlignLeft, bool partir = true);

// A line of a form: a rectangle of one colour that takes no clicks.
QWidget* Linea(QWidget* padre, const char* nombre, QRect lugar, std::uint32_t color);
// The rectangle of a line one pixel wide from (x1, y1) to (x2, y2) in twips,
// horizontal or vertical.
QRect RectDeTrazo(int x1, int y1, int x2, int y2);

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QRect lugar);

// A check box's text wraps at word boundaries where it is wider than the box,
// as a label's does; Qt's check box draws one line per line break. The
// accessible name keeps the text in one line.
void PartirTexto(QAbstractButton* boton);

}  // namespace olvenca::ui

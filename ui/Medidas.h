// Places and sizes of the windows are given in twips: 1440 to the inch, so 15
// to a pixel at 96 dpi. Qt lays widgets out in device-independent pixels (96
// dpi pixels scaled by the screen's factor), so one conversion serves every
// display and the window scales as a whole.
#pragma once

#include <QFont>
#include <QRect>

#include "ui/Distribucion.h"

namespace olvenca::ui {

// A control's rectangle from its place (x, y) and size (ancho, alto) in twips.
constexpr QRect RectTwips(int x, int y, int ancho, int alto) {
    return QRect(Pixeles(x), Pixeles(y), Pixeles(ancho), Pixeles(alto));
}
constexpr QRect RectTwips(const Lugar& lugar) {
    return RectTwips(lugar.x, lugar.y, lugar.ancho, lugar.alto);
}

// A font size in points as pixels at 96 dpi (a point is 1/72 inch). Fonts are
// set in pixels so that they keep their size against the controls whatever
// logical dpi the desktop reports.
constexpr int PixelesDeFuente(double puntos) {
    return static_cast<int>(puntos * 96.0 / 72.0 + 0.5);
}

// A font of the given faces (the first one present wins), size and style.
QFont Fuente(const QStringList& familias, double puntos, bool negrita = false,
             bool cursiva = false);

}  // namespace olvenca::ui

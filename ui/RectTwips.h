// Places and sizes of the windows are given in twips: 1440 to the inch, so 15
// to a pixel at 96 dpi. Qt lays widgets out in device-independent pixels (96
// dpi pixels scaled by the screen's factor), so one conversion serves every
// display and the window scales as a whole.
#pragma once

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

}  // namespace olvenca::ui

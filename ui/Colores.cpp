#include "ui/Colores.h"

#include <QApplication>
#include <QPalette>

namespace olvenca::ui {

namespace {

// The system colours the windows use, as the roles of Qt's palette that play
// their part on a Linux desktop.
QColor ColorDelSistema(std::uint32_t indice) {
    switch (indice) {
        case 4:  // menu
            return QApplication::palette("QMenu").color(QPalette::Window);
        case 8:  // window text
            return QApplication::palette().color(QPalette::WindowText);
        case 14:  // highlight text
            return QApplication::palette().color(QPalette::HighlightedText);
        case 15:  // button face
            return QApplication::palette().color(QPalette::Button);
        case 18:  // button text
            return QApplication::palette().color(QPalette::ButtonText);
        default:
            return QApplication::palette().color(QPalette::Window);
    }
}

}  // namespace

QColor ColorDePlataforma(std::uint32_t valor) {
    if ((valor & 0x80000000U) != 0) {
        return ColorDelSistema(valor & 0xFFU);
    }
    return QColor(static_cast<int>(valor & 0xFFU), static_cast<int>((valor >> 8) & 0xFFU),
                  static_cast<int>((valor >> 16) & 0xFFU));
}

}  // namespace olvenca::ui

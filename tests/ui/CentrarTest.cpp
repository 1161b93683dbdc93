#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "ui/Centrar.h"

namespace olvenca::ui {
namespace {

// A window shown again after the user moved it stays where they put it.
TEST(CentrarConMarco, CentresOnlyAtTheFirstCall) {
    QWidget ventana;
    ventana.resize(200, 100);
    CentrarConMarco(ventana);
    const QRect libre = ventana.screen()->availableGeometry();
    EXPECT_EQ(ventana.frameGeometry().center(), libre.center());

    const QPoint puesta = ventana.pos() + QPoint(37, 21);
    ventana.move(puesta);
    CentrarConMarco(ventana);
    EXPECT_EQ(ventana.pos(), puesta);
}

// Frames as Qt measures them around a 710 × 637 client area: the window
// manager's own, and the ones read while its frame was still 1 × 1 or not
// yet there.
TEST(CentrarConMarco, BelievesOnlyAFrameThatCanBeReal) {
    const QSize cliente(710, 637);
    struct Caso {
        QMargins marco;
        bool creible;
    };
    for (const Caso& caso : {
             Caso{{0, 0, 0, 0}, true},         // no window manager, or a frameless window
             Caso{{0, 41, 0, 0}, true},        // Breeze's title bar
             Caso{{4, 29, 4, 4}, true},        // openbox
             Caso{{0, 0, -709, -654}, false},  // measured on KWin's 1 × 1 frame
             Caso{{-1, 0, 0, 0}, false},       // any side negative
             Caso{{0, 400, 0, 237}, false},    // a frame as tall as the window
             Caso{{355, 0, 355, 0}, false},    // and as wide
         }) {
        EXPECT_EQ(centrado::MarcoCreible(caso.marco, cliente), caso.creible)
            << caso.marco.left() << ' ' << caso.marco.top() << ' ' << caso.marco.right() << ' '
            << caso.marco.bottom();
    }
}

// Centred on the free area, to the pixel where the halves are whole; a frame
// larger than the area keeps its top-left corner on the area's.
TEST(CentrarConMarco, PutsTheFrameInTheMiddleOrAtTheFreeCorner) {
    const QRect libre(0, 40, 1280, 984);
    EXPECT_EQ(centrado::Esquina(libre, QSize(710, 678)), QPoint(285, 193));
    EXPECT_EQ(centrado::Esquina(QRect(0, 0, 1280, 1024), QSize(710, 696)), QPoint(285, 164));
    EXPECT_EQ(centrado::Esquina(QRect(0, 40, 800, 560), QSize(710, 678)), QPoint(45, 40));
    EXPECT_EQ(centrado::Esquina(QRect(0, 0, 640, 480), QSize(718, 670)), QPoint(0, 0));
}

}  // namespace
}  // namespace olvenca::ui

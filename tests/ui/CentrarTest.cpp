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

}  // namespace
}  // namespace olvenca::ui

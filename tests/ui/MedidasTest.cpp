#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "ui/Colores.h"
#include "ui/Fuentes.h"
#include "ui/RectTwips.h"

namespace olvenca::ui {
namespace {

TEST(Medidas, TwipsBecomePixelsAt96Dpi) {
    // A pixel is 15 twips at 96 dpi: 10650 / 15 = 710.
    EXPECT_EQ(Pixeles(10650), 710);
    EXPECT_EQ(Pixeles(9555), 637);
    EXPECT_EQ(RectTwips(4680, 3480, 375, 375), QRect(312, 232, 25, 25));
    EXPECT_EQ(PixelesDeFuente(9), 12);
    // Points scale by 96 / 72: 27.75 * 4 / 3 = 37.
    EXPECT_EQ(PixelesDeFuente(27.75), 37);
    EXPECT_EQ(PixelesDeFuente(8.25), 11);
}

TEST(Colores, PlainValuesAreBgrAndSystemValuesComeFromThePalette) {
    EXPECT_EQ(ColorDePlataforma(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColorDePlataforma(0x000000FF), QColor(255, 0, 0));
    // Red is the lowest byte: FF, C0, 80 from the right give 255, 192, 128.
    EXPECT_EQ(ColorDePlataforma(0x0080C0FF), QColor(255, 192, 128));
    EXPECT_EQ(ColorDePlataforma(0x8000000F), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ColorDePlataforma(0x80000012), QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(ColorDePlataforma(0x8000000E),
              QApplication::palette().color(QPalette::HighlightedText));
}

}  // namespace
}  // namespace olvenca::ui

// Keyboard play adds nothing to what a mouse user sees: the window after a
// mouse-only sequence, pixel by pixel, against a reference picture of the same
// sequence, which shows no focus frame. To take the picture again (on purpose
// only), run this test with OLVENCA_NUEVA_CAPTURA=1.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>

#include "Apoyo.h"
#include "ui/Despacho.h"
#include "ui/Form1.h"

namespace olvenca::ui {
namespace {

TEST(Captura, AMouseOnlySequenceMatchesItsReferencePicture) {
    Despacho despacho{[] {}};
    Form1 form1(despacho,
                [](Vista& vista) { return std::make_unique<prueba::JuegoGrabador>(vista); });
    form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    const auto clic = [&](const char* nombre) {
        auto* control = form1.findChild<QWidget*>(QString::fromLatin1(nombre));
        ASSERT_NE(control, nullptr) << nombre;
        QTest::mouseClick(control, Qt::LeftButton);
    };
    // Every kind of cell the game shows, each after a click on it.
    const struct {
        const char* celda;
        Grilla grilla;
        int indice;
        const char* texto;
        ColorCelda color;
    } celdas[] = {
        {"Label2(0)", Grilla::Jugador, 0, " 3", ColorCelda::Inicial},
        {"Label2(11)", Grilla::Jugador, 11, "H 3", ColorCelda::Rojo},
        {"Label2(22)", Grilla::Jugador, 22, ".", ColorCelda::Azul},
        {"Label1(37)", Grilla::Maquina, 37, "X", ColorCelda::Rojo},
        {"Label1(38)", Grilla::Maquina, 38, "4", ColorCelda::Rojo},
        {"Label1(99)", Grilla::Maquina, 99, ".", ColorCelda::Azul},
        {"Label1(0)", Grilla::Maquina, 0, "", ColorCelda::Menu},
    };
    for (const auto& c : celdas) {
        clic(c.celda);
        form1.PonerCelda(c.grilla, c.indice, c.texto, c.color);
    }
    clic("Option3");
    clic("Check2");
    clic("Label4");
    form1.PonerEstado("Mi turno");
    form1.PonerMensaje("Mi tiro es: 3,7. Le erré");
    QTest::qWait(20);
    const QImage vista = form1.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QString archivo = QStringLiteral(OLVENCA_CAPTURAS "/raton.png");
    if (std::getenv("OLVENCA_NUEVA_CAPTURA") != nullptr) {
        ASSERT_TRUE(vista.save(archivo));
        GTEST_SKIP() << "took " << archivo.toStdString();
    }
    const QImage antes = QImage(archivo).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(antes.isNull()) << archivo.toStdString();
    ASSERT_EQ(vista.size(), antes.size());
    int distintos = 0;
    for (int y = 0; y < vista.height(); ++y) {
        for (int x = 0; x < vista.width(); ++x) {
            distintos += vista.pixel(x, y) != antes.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(distintos, 0) << "pixels that differ from " << archivo.toStdString();
}

}  // namespace
}  // namespace olvenca::ui

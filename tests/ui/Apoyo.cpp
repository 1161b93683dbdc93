/*
 * Closes message boxes by polling, wraps translated texts in angle brackets, and builds a shown
 * window on a recording game.
 */
#include "Apoyo.h"

#include <QApplication>
#include <QTest>

namespace olvenca::ui::prueba {

Cerrador::Cerrador() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
        auto* cuadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (cuadro == nullptr || !cuadro->isVisible()) {
            return;
        }
        // Recorded before antesDeCerrar runs, since that callback may itself close or alter the
        // box.
        vistos.push_back({cuadro->windowTitle(), cuadro->text(), cuadro->icon()});
        if (antesDeCerrar) {
            antesDeCerrar(*cuadro);
        }
        QTest::keyClick(cuadro, Qt::Key_Escape);
    });
    timer_.start();
}

QString TraduccionExtrana::translate(const char* /*contexto*/, const char* texto,
                                     const char* /*desambiguacion*/, int /*n*/) const {
    return QStringLiteral("<%1>").arg(QString::fromUtf8(texto));
}

VentanaGrabada::VentanaGrabada()
    : EnVentana(form1), form1(despacho, [this](Vista& vista) {
          auto grabador = std::make_unique<JuegoGrabador>(vista);
          juego = grabador.get();
          return grabador;
      }) {
    form1.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form1));
    juego->llamadas.clear();  // Cargar
}

}  // namespace olvenca::ui::prueba

#include "Apoyo.h"

#include <QKeyEvent>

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

OidoDelPuente::OidoDelPuente() {
    QCoreApplication::instance()->installEventFilter(this);
}

OidoDelPuente::~OidoDelPuente() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool OidoDelPuente::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->spontaneous() && evento->type() == QEvent::WindowActivate) {
        activaciones.push_back(objeto);
    }
    // A key as the window system delivers it, to the window; Qt may pass it on
    // to the widget with the focus as spontaneous still.
    if (evento->spontaneous() && evento->type() == QEvent::KeyPress && objeto->isWindowType()) {
        teclas.push_back(static_cast<const QKeyEvent*>(evento)->key());
    }
    return false;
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

#include "ui/Despacho.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace olvenca::ui {

namespace {

QMessageBox::Icon Icono(EstiloMensaje estilo) {
    switch (estilo) {
        case EstiloMensaje::MbIconError:
            return QMessageBox::Critical;
        case EstiloMensaje::MbIconWarning:
            return QMessageBox::Warning;
        case EstiloMensaje::MbIconInformation:
            return QMessageBox::Information;
        case EstiloMensaje::MbOk:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Despacho::Despacho(std::function<void()> finBucle) : finBucle_(std::move(finBucle)) {
    if (!finBucle_) {
        finBucle_ = [] { QCoreApplication::exit(0); };
    }
}

void Despacho::Usuario(const std::function<void()>& accion) {
    if (terminado_) {
        return;
    }
    Ejecutar(accion);
}

void Despacho::Reloj(const std::function<void()>& accion) {
    if (terminado_ || cuadrosAbiertos_ > 0 || operacionesEnCurso_ > 0) {
        return;
    }
    Ejecutar(accion);
}

void Despacho::Ejecutar(const std::function<void()>& accion) {
    ++operacionesEnCurso_;
    accion();
    --operacionesEnCurso_;
}

void Despacho::ProcesarEventos() {
    if (terminado_) {
        return;
    }
    QCoreApplication::processEvents();
}

void Despacho::CuadroMensaje(const std::string& texto, EstiloMensaje estilo,
                             const std::string& titulo) {
    if (terminado_) {
        return;
    }
    QMessageBox cuadro(Icono(estilo), QString::fromStdString(titulo), QString::fromStdString(texto),
                       QMessageBox::Ok, QApplication::activeWindow());
    // The one button reads as on a Spanish desktop, whatever the user's locale
    // or Qt's translations would make of "OK".
    cuadro.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    // The only button is also the escape button: Esc and the close box close it.
    cuadro.setEscapeButton(QMessageBox::Ok);
    cuadro.setWindowModality(Qt::ApplicationModal);
    // The toolkit does not always give the window back its keyboard focus
    // when the box closes (X without a window manager, for one), so a keyboard
    // user goes on where they were. Giving it back takes effect later: a box
    // that follows at once finds no focus and keeps the one before.
    if (QApplication::focusWidget() != nullptr) {
        focoAntesDelCuadro_ = QApplication::focusWidget();
    }
    ++cuadrosAbiertos_;
    cuadro.exec();
    --cuadrosAbiertos_;
    const QPointer<QWidget> foco = focoAntesDelCuadro_;
    if (foco != nullptr && !terminado_ && foco->isVisible()) {
        foco->activateWindow();
        foco->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void Despacho::FinPrograma() {
    if (terminado_) {
        return;
    }
    terminado_ = true;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        ventana->hide();
    }
    finBucle_();
}

}  // namespace olvenca::ui

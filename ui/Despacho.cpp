#include "ui/Despacho.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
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
    // An operation that throws still ends: later ticks are not skipped for good.
    ++operacionesEnCurso_;
    const auto fin = qScopeGuard([this] { --operacionesEnCurso_; });
    ++ejecutadas_;
    accion();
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
    ++cuadrosAbiertos_;
    const auto cerrado = qScopeGuard([this] { --cuadrosAbiertos_; });
    cuadro.exec();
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

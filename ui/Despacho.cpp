#include "ui/Despacho.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpacerItem>
#include <QString>
#include <QStyle>
#include <QWidget>

#include "ui/Accesibles.h"

namespace olvenca::ui {

namespace {

QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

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

// Room for the box's whole title in the window manager's title bar: the title
// in the platform's title font, in bold as many window managers draw it, beside
// the window's icon and its three buttons, each about as wide as the bar is
// high, and the gaps between them. QMessageBox sizes itself to its text and
// layout whenever it is shown, so a spacer across its grid holds where a
// minimum width would not.
void DejarSitioAlTitulo(QMessageBox& cuadro) {
    auto* grilla = qobject_cast<QGridLayout*>(cuadro.layout());
    if (grilla == nullptr) {
        return;
    }
    QFont fuente = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    fuente.setBold(true);
    const int barra = cuadro.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QMargins margenes = grilla->contentsMargins();
    const int ancho = QFontMetrics(fuente).horizontalAdvance(cuadro.windowTitle()) + 5 * barra -
                      margenes.left() - margenes.right();
    grilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                    grilla->rowCount(), 0, 1, grilla->columnCount());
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

void Despacho::CuadroMensaje(std::string_view texto, EstiloMensaje estilo,
                             std::string_view titulo) {
    if (terminado_) {
        return;
    }
    QMessageBox cuadro(Icono(estilo), Texto(titulo), Texto(texto), QMessageBox::Ok,
                       QApplication::activeWindow());
    // The one button reads as on a Spanish desktop, whatever the user's locale
    // or Qt's translations would make of "OK".
    QAbstractButton* aceptar = cuadro.button(QMessageBox::Ok);
    aceptar->setText(QStringLiteral("Aceptar"));
    // A plain text button, as on the desktops the game comes from; some
    // platform themes would put a tick on it.
    aceptar->setIcon(QIcon());
    // The only button is also the escape button: Esc and the close box close it.
    cuadro.setEscapeButton(QMessageBox::Ok);
    cuadro.setWindowModality(Qt::ApplicationModal);
    DejarSitioAlTitulo(cuadro);
    // The toolkit does not always give the window back its keyboard focus
    // when the box closes (X without a window manager, for one), so a keyboard
    // user goes on where they were. Giving it back takes effect later: a box
    // that follows at once finds no focus and keeps the one before.
    if (QApplication::focusWidget() != nullptr) {
        focoAntesDelCuadro_ = QApplication::focusWidget();
    }
    const QPointer<QWidget> vuelta =
        focoAntesDelCuadro_ != nullptr ? focoAntesDelCuadro_->window() : nullptr;
    if (vuelta != nullptr) {
        CallarVuelta(*vuelta, Cuadro::Abierto);
    }
    ++cuadrosAbiertos_;
    const auto cerrado = qScopeGuard([this] { --cuadrosAbiertos_; });
    cuadro.exec();
    if (vuelta != nullptr) {
        CallarVuelta(*vuelta, Cuadro::Cerrado);
    }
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

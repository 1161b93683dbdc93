#include "ui/frmSplash.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFrame>

#include "engine/Textos.h"
#include "engine/Version.h"
#include "ui/Centrar.h"
#include "ui/Controles.h"
#include "ui/Distribucion.h"
#include "ui/Fuentes.h"
#include "ui/RectTwips.h"
#include "ui/Recursos.h"

namespace olvenca::ui {

namespace {

QLabel* EtiquetaArial(QWidget* padre, const char* nombre, const QString& texto, double puntos,
                      bool negrita, const Lugar& lugar, Qt::Alignment horizontal) {
    auto* etiqueta = Etiqueta(padre, nombre, texto, RectTwips(lugar), horizontal, false);
    etiqueta->setFont(Fuente(fuentes::kArial, puntos, negrita));
    return etiqueta;
}

// A label that sizes itself to its text, keeping its left edge, or its right
// edge when it is right-aligned.
void AjustarATexto(QLabel* etiqueta) {
    const QRect antes = etiqueta->geometry();
    etiqueta->adjustSize();
    if (etiqueta->alignment() & Qt::AlignRight) {
        etiqueta->move(antes.right() + 1 - etiqueta->width(), antes.top());
    }
}

}  // namespace

frmSplash::frmSplash(std::function<void()> abrirJuego) : abrirJuego_(std::move(abrirJuego)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(
        QString::fromUtf8(textos::kTituloOlvenca));  // never shown; names the window to the desktop
    // No caption, no control menu, not in the taskbar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(Pixeles(splash::kAnchoCliente) + 2 * splash::kBorde,
                 Pixeles(splash::kAltoCliente) + 2 * splash::kBorde);

    auto* cliente = new QWidget(this);
    cliente->setGeometry(splash::kBorde, splash::kBorde, Pixeles(splash::kAnchoCliente),
                         Pixeles(splash::kAltoCliente));

    auto* marco = Poner(new QFrame(cliente), "Frame1", RectTwips(splash::kMarco));
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);

    EtiquetaArial(marco, "lblLicenseTo",
                  QStringLiteral("Con licencia para jugar en esta computadora"), 8.25, false,
                  splash::kLicencia, Qt::AlignRight);
    AjustarATexto(EtiquetaArial(marco, "lblCompanyProduct", QStringLiteral("Brenzor™"), 18, true,
                                splash::kMarcaProducto, Qt::AlignLeft));
    auto* imgLogo = Poner(new QLabel(marco), "imgLogo", RectTwips(splash::kLogo));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QString::fromLatin1(recursos::kNube)));
    imgLogo->setAccessibleName(QStringLiteral("Nube con lluvia"));
    AjustarATexto(EtiquetaArial(marco, "lblProductName", QStringLiteral("Olvenca"), 27.75, true,
                                splash::kProducto, Qt::AlignLeft));
    AjustarATexto(EtiquetaArial(marco, "lblPlatform",
                                QStringLiteral("Para Windows 95/98/NT/2000/XP"), 12, true,
                                splash::kPlataforma, Qt::AlignRight));
    // lblPlatform and lblVersion share the right edge at 6855 twips.
    QLabel* lblVersion = EtiquetaArial(marco, "lblVersion", QStringLiteral("Version "), 12, true,
                                       splash::kVersion, Qt::AlignRight);
    EtiquetaArial(marco, "lblCopyright", QStringLiteral("Copyright © 2003"), 8.25, false,
                  splash::kCopyright, Qt::AlignLeft);
    EtiquetaArial(marco, "lblCompany", QStringLiteral("Brenzor"), 8.25, false, splash::kMarca,
                  Qt::AlignLeft);
    EtiquetaArial(marco, "lblWarning", QString(), 8.25, false, splash::kAdvertencia, Qt::AlignLeft);

    // Load: the version text, then the timer.
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(kVersion.mayor)
                            .arg(kVersion.menor)
                            .arg(kVersion.revision));
    AjustarATexto(lblVersion);

    cierre_.setObjectName(QStringLiteral("Timer1"));
    cierre_.setParent(this);
    cierre_.setSingleShot(true);
    // A coarse timer may fire up to 5 % late: the splash stays its 1500 ms.
    cierre_.setTimerType(Qt::PreciseTimer);
    cierre_.setInterval(kIntervalo);
    connect(&cierre_, &QTimer::timeout, this, &frmSplash::FinDelPlazo);
    cierre_.start();
}

void frmSplash::FinDelPlazo() {
    done(QDialog::Accepted);
    if (abrirJuego_) {
        abrirJuego_();
    }
}

void frmSplash::keyPressEvent(QKeyEvent* evento) {
    // The window sees every key first. Keys that type no character (arrows,
    // function keys, Shift alone) are ignored; Delete types none either.
    const QString texto = evento->text();
    evento->accept();
    if (!texto.isEmpty() && texto != QStringLiteral("\x7f")) {
        cierre_.stop();
        done(QDialog::Rejected);
    }
}

void frmSplash::showEvent(QShowEvent* evento) {
    CentrarConMarco(*this);
    QDialog::showEvent(evento);
    activateWindow();
}

void frmSplash::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pintor(this);
    qDrawWinPanel(&pintor, rect(), palette(), false);
}

}  // namespace olvenca::ui

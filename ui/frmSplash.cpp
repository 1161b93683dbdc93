#include "ui/frmSplash.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFrame>

#include "engine/Version.h"
#include "ui/Centrar.h"
#include "ui/Fuentes.h"
#include "ui/Medidas.h"
#include "ui/Recursos.h"

namespace olvenca::ui {

namespace {

constexpr int kBorde = 2;  // the fixed dialog border, around the client area
constexpr int kAnchoCliente = 7380;
constexpr int kAltoCliente = 4245;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, double puntos,
                 bool negrita, QRect lugar, Qt::Alignment alineacion) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(QString::fromLatin1(nombre));
    etiqueta->setFont(Fuente(fuentes::kArial, puntos, negrita));
    etiqueta->setAlignment(alineacion | Qt::AlignTop);
    etiqueta->setGeometry(lugar);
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
    setWindowTitle(QStringLiteral("Olvenca"));  // never shown; names the window to the desktop
    // No caption, no control menu, not in the taskbar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(Pixeles(kAnchoCliente) + 2 * kBorde, Pixeles(kAltoCliente) + 2 * kBorde);

    auto* cliente = new QWidget(this);
    cliente->setGeometry(kBorde, kBorde, Pixeles(kAnchoCliente), Pixeles(kAltoCliente));

    auto* frame1 = new QFrame(cliente);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1->setGeometry(RectTwips(150, 60, 7080, 4050));

    Etiqueta(frame1, "lblLicenseTo", QStringLiteral("Con licencia para jugar en esta computadora"),
             8.25, false, RectTwips(120, 240, 6855, 255), Qt::AlignRight);
    AjustarATexto(Etiqueta(frame1, "lblCompanyProduct", QStringLiteral("Brenzor™"), 18, true,
                           RectTwips(2355, 705, 1995, 435), Qt::AlignLeft));
    auto* imgLogo = new QLabel(frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(RectTwips(360, 795, 1815, 2385));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QString::fromLatin1(recursos::kNube)));
    imgLogo->setAccessibleName(QStringLiteral("Nube con lluvia"));
    AjustarATexto(Etiqueta(frame1, "lblProductName", QStringLiteral("Olvenca"), 27.75, true,
                           RectTwips(2400, 1140, 3420, 660), Qt::AlignLeft));
    AjustarATexto(Etiqueta(frame1, "lblPlatform", QStringLiteral("Para Windows 95/98/NT/2000/XP"),
                           12, true, RectTwips(3165, 2340, 3690, 285), Qt::AlignRight));
    // lblPlatform and lblVersion share the right edge at 6855 twips.
    QLabel* lblVersion = Etiqueta(frame1, "lblVersion", QStringLiteral("Version "), 12, true,
                                  RectTwips(5910, 2700, 945, 285), Qt::AlignRight);
    Etiqueta(frame1, "lblCopyright", QStringLiteral("Copyright © 2003"), 8.25, false,
             RectTwips(4560, 3060, 2415, 255), Qt::AlignLeft);
    Etiqueta(frame1, "lblCompany", QStringLiteral("Brenzor"), 8.25, false,
             RectTwips(4560, 3270, 2415, 255), Qt::AlignLeft);
    Etiqueta(frame1, "lblWarning", QString(), 8.25, false, RectTwips(150, 3660, 6855, 195),
             Qt::AlignLeft);

    // Load: the version text, then the timer.
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(kVersion.mayor)
                            .arg(kVersion.menor)
                            .arg(kVersion.revision));
    AjustarATexto(lblVersion);

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setParent(this);
    timer1_.setSingleShot(true);
    // A coarse timer may fire up to 5 % late: the splash stays its 1500 ms.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(kIntervalo);
    connect(&timer1_, &QTimer::timeout, this, &frmSplash::Timer1Tick);
    timer1_.start();
}

void frmSplash::Timer1Tick() {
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
        timer1_.stop();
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

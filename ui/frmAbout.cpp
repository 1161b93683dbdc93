#include "ui/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "engine/Textos.h"
#include "engine/Version.h"
#include "runtime/Numeros.h"
#include "ui/Colores.h"
#include "ui/Controles.h"
#include "ui/Despacho.h"
#include "ui/Distribucion.h"
#include "ui/Fuentes.h"
#include "ui/RectTwips.h"
#include "ui/Recursos.h"
#include "ui/Sitio.h"

namespace olvenca::ui {

namespace {

// One line of the rule, `alto` pixels thick, from x1 (twips) to the end of the rule.
QRect Regla(int x1, int y, int alto) {
    const int izquierda = Pixeles(x1);
    return QRect(izquierda, Pixeles(y), acerca::kFinDeReglaEnPixeles - izquierda, alto);
}

}  // namespace

frmAbout::frmAbout(QWidget* dueno, std::function<void()> sysInfo)
    : QDialog(dueno), sysInfo_(std::move(sysInfo)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(textos::kTituloAcerca));
    // Fixed dialog border; control menu with its close box, nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(IconoDelPrograma());
    setFont(Fuente(fuentes::kDialogo, fuentes::kPuntosDialogo));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    // Not centred over its owner: the client area at its own place on the screen.
    const QPoint pantalla = (dueno != nullptr && dueno->screen() != nullptr)
                                ? dueno->screen()->geometry().topLeft()
                                : QPoint();
    setFixedSize(Pixeles(acerca::kAnchoCliente), Pixeles(acerca::kAltoCliente));
    setGeometry(QRect(
        pantalla + QPoint(Pixeles(acerca::kXEnPantalla), Pixeles(acerca::kYEnPantalla)), size()));

    auto* picIcon = Poner(new QLabel(this), "picIcon", RectTwips(acerca::kVelero));
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setPixmap(QPixmap(QString::fromLatin1(recursos::kVelero)));
    picIcon->setAccessibleName(QStringLiteral("Velero"));
    picIcon->setFocusPolicy(Qt::StrongFocus);

    ColorearTexto(
        Etiqueta(this, "lblTitle", QStringLiteral("Brenzor Olvenca"), RectTwips(acerca::kTitulo)),
        colores::kNegro);
    // The version, major and minor only.
    Etiqueta(this, "lblVersion",
             QStringLiteral("Versión ") + QString::fromStdString(TextoSinEspacio(kVersion.mayor)) +
                 QLatin1Char('.') + QString::fromStdString(TextoSinEspacio(kVersion.menor)),
             RectTwips(acerca::kVersion));
    ColorearTexto(
        Etiqueta(this, "lblDescription",
                 QStringLiteral("Muchas gracias por usar este programa. Para más información, "
                                "ayuda, trucos y más visite ") +
                     QString::fromLatin1(kSitioWeb) + QLatin1Char('.'),
                 RectTwips(acerca::kDescripcion)),
        colores::kNegro);

    // The engraved rule: a grey line with a white one just below it.
    Linea(this, "Line1(1)", Regla(acerca::kXReglaGris, acerca::kYReglaGris, 1), colores::kGris);
    Linea(this, "Line1(0)", Regla(acerca::kXReglaBlanca, acerca::kYReglaBlanca, 2),
          colores::kBlanco);

    ColorearTexto(Etiqueta(this, "lblDisclaimer", QString(), RectTwips(acerca::kDescargo)),
                  colores::kNegro);

    QPushButton* cmdOK = Boton(this, "cmdOK", QStringLiteral("OK"), RectTwips(acerca::kBotonOk));
    // Enter presses it; Esc rejects the dialog, which closes it just the same.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The & makes Alt+S its shortcut.
    QPushButton* cmdSysInfo = Boton(this, "cmdSysInfo", QStringLiteral("&System Info..."),
                                    RectTwips(acerca::kBotonSysInfo));
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] {
        if (sysInfo_) {
            sysInfo_();
        }
    });

    QWidget::setTabOrder(cmdOK, picIcon);
    QWidget::setTabOrder(picIcon, cmdSysInfo);
    cmdOK->setFocus();
}

Acerca::Acerca(QWidget& dueno, Despacho& despacho, sistema::EntornoSysInfo entorno)
    : dueno_(dueno), despacho_(despacho), entorno_(std::move(entorno)) {
    entorno_.cuadroMensaje = [this](std::string_view texto, EstiloMensaje estilo,
                                    std::string_view titulo) {
        despacho_.CuadroMensaje(texto, estilo, titulo);
    };
    entorno_.titulo = textos::kTituloOlvenca;
}

void Acerca::VolverAlCerrar(frmAbout& ventana) {
    // Under X without a window manager nobody gives the game window the
    // keyboard back when the About window closes: the focus goes back to the
    // control that had it, as after a message box.
    const QPointer<QWidget> foco = QApplication::focusWidget();
    if (foco == nullptr || foco->window() != &dueno_) {
        return;
    }
    QObject::connect(&ventana, &QDialog::finished, &dueno_, [this, foco] {
        if (foco != nullptr && foco->isVisible() && !despacho_.Terminado()) {
            dueno_.activateWindow();
            foco->setFocus(Qt::ActiveWindowFocusReason);
        }
    });
}

frmAbout* Acerca::Abierta() const {
    // A closed window is hidden at once and destroyed a moment later.
    return (abierta_ != nullptr && abierta_->isVisible()) ? abierta_.data() : nullptr;
}

void Acerca::Mostrar() {
    frmAbout* ventana = Abierta();
    if (ventana == nullptr) {
        ventana = new frmAbout(
            &dueno_, [this] { despacho_.Usuario([this] { sistema::StartSysInfo(entorno_); }); });
        abierta_ = ventana;
        VolverAlCerrar(*ventana);
        ventana->show();
    }
    ventana->raise();
    ventana->activateWindow();
}

}  // namespace olvenca::ui

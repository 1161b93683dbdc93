#include "ui/frmAbout.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "engine/Version.h"
#include "runtime/Numeros.h"
#include "ui/Colores.h"
#include "ui/Despacho.h"
#include "ui/Fuentes.h"
#include "ui/Medidas.h"
#include "ui/Recursos.h"
#include "ui/Sitio.h"

namespace olvenca::ui {

namespace {

// The client area and its top-left corner on the screen, in twips.
constexpr int kXEnPantalla = 2340;
constexpr int kYEnPantalla = 1935;
constexpr int kAnchoCliente = 5730;
constexpr int kAltoCliente = 3555;

// The right end of both lines of the rule, 5654 twips, is no whole pixel:
// the lines end before pixel 377, the nearest one.
constexpr int kFinDeRegla = 377;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QRect lugar) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(QString::fromLatin1(nombre));
    etiqueta->setGeometry(lugar);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

void Negro(QWidget* control) {
    QPalette paleta = control->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::WindowText, ColorDePlataforma(0x00000000));
    }
    control->setPalette(paleta);
}

// One line of the rule, `alto` pixels thick, from x1 (twips) to the end of the rule.
QWidget* Linea(QWidget* padre, const char* nombre, int x1, int y, int alto, std::uint32_t color) {
    auto* linea = new QWidget(padre);
    linea->setObjectName(QString::fromLatin1(nombre));
    const int izquierda = Pixeles(x1);
    linea->setGeometry(izquierda, Pixeles(y), kFinDeRegla - izquierda, alto);
    QPalette paleta = linea->palette();
    paleta.setColor(QPalette::Window, ColorDePlataforma(color));
    linea->setPalette(paleta);
    linea->setAutoFillBackground(true);
    linea->setAttribute(Qt::WA_TransparentForMouseEvents);
    return linea;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QRect lugar) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setGeometry(lugar);
    return boton;
}

}  // namespace

frmAbout::frmAbout(QWidget* dueno, std::function<void()> sysInfo)
    : QDialog(dueno), sysInfo_(std::move(sysInfo)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Acerca del autor"));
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
    setFixedSize(Pixeles(kAnchoCliente), Pixeles(kAltoCliente));
    setGeometry(QRect(pantalla + QPoint(Pixeles(kXEnPantalla), Pixeles(kYEnPantalla)), size()));

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(RectTwips(240, 240, 540, 540));
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setPixmap(QPixmap(QString::fromLatin1(recursos::kVelero)));
    picIcon->setAccessibleName(QStringLiteral("Velero"));
    picIcon->setFocusPolicy(Qt::StrongFocus);

    Negro(Etiqueta(this, "lblTitle", QStringLiteral("Brenzor Olvenca"),
                   RectTwips(1080, 240, 3885, 480)));
    QLabel* lblVersion = Etiqueta(this, "lblVersion", QStringLiteral("Versión 1.7"),
                                  RectTwips(1050, 780, 3885, 225));
    Negro(Etiqueta(this, "lblDescription",
                   QStringLiteral("Muchas gracias por usar este programa. Para más información, "
                                  "ayuda, trucos y más visite ") +
                       QString::fromLatin1(kSitioWeb) + QLatin1Char('.'),
                   RectTwips(1050, 1125, 3885, 1170)));

    // The engraved rule: a grey line with a white one just below it.
    Linea(this, "Line1(1)", 90, 2445, 1, 0x00808080);
    Linea(this, "Line1(0)", 105, 2460, 2, colores::kBlanco);

    Negro(Etiqueta(this, "lblDisclaimer", QString(), RectTwips(255, 2625, 3870, 825)));

    QPushButton* cmdOK =
        Boton(this, "cmdOK", QStringLiteral("OK"), RectTwips(4245, 2625, 1260, 345));
    // Enter presses it; Esc rejects the dialog, which closes it just the same.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The & makes Alt+S its shortcut.
    QPushButton* cmdSysInfo = Boton(this, "cmdSysInfo", QStringLiteral("&System Info..."),
                                    RectTwips(4260, 3075, 1245, 345));
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] {
        if (sysInfo_) {
            sysInfo_();
        }
    });

    QWidget::setTabOrder(cmdOK, picIcon);
    QWidget::setTabOrder(picIcon, cmdSysInfo);
    cmdOK->setFocus();

    // Load: the version text, major and minor only.
    lblVersion->setText(QStringLiteral("Versión ") +
                        QString::fromStdString(TextoSinEspacio(kVersion.mayor)) + QLatin1Char('.') +
                        QString::fromStdString(TextoSinEspacio(kVersion.menor)));
}

Acerca::Acerca(QWidget& dueno, Despacho& despacho, sistema::EntornoSysInfo entorno)
    : dueno_(dueno), despacho_(despacho), entorno_(std::move(entorno)) {}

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
        ventana->show();
    }
    ventana->raise();
    ventana->activateWindow();
}

}  // namespace olvenca::ui

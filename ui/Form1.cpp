#include "ui/Form1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Anuncio.h"
#include "ui/Ayuda.h"
#include "ui/CeldaClic.h"
#include "ui/Centrar.h"
#include "ui/Colores.h"
#include "ui/Controles.h"
#include "ui/Despacho.h"
#include "ui/Distribucion.h"
#include "ui/Fuentes.h"
#include "ui/NavegacionGrillas.h"
#include "ui/RectTwips.h"
#include "ui/Recursos.h"
#include "ui/Sitio.h"

namespace olvenca::ui {

namespace {

constexpr int kIntervaloRelojes = 1000;  // ms, Timer1 and Timer2

// The length is passed because a string_view need not end in a null character.
QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

}  // namespace

// The delegated constructor has set juego_ by the time the body runs, so Cargar can use it. Should
// Cargar throw, the object already counts as constructed and its destructor runs.
Form1::Form1(Despacho& despacho, const FabricaDeJuego& fabrica)
    : Form1(despacho, fabrica, SinCargar{}) {
    Cargar();
}

Form1::Form1(Despacho& despacho, const FabricaDeJuego& fabrica, SinCargar) : despacho_(despacho) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Olvenca"));
    setWindowIcon(IconoDelPrograma());
    setFont(Fuente(fuentes::kDialogo, fuentes::kPuntosDialogo));

    CrearControles();
    CrearGrillas();
    CrearMenus();
    PrepararLector();
    auto* navegacion = new NavegacionGrillas(*this, celdasMaquina_, celdasJugador_);
    navegacion->AlLeer([this](Grilla grilla, int indice, const QKeyEvent& tecla) {
        return Leer(grilla, indice, tecla);
    });

    // Fixed single border: the window keeps the size of menu bar plus client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // That size from the start: the window is centred from it, and on a scaled
    // screen a size that changes at the first show moves the frame by a pixel.
    layout()->activate();

    for (QTimer** timer : {&timer1_, &timer2_}) {
        *timer = new QTimer(this);
        (*timer)->setInterval(kIntervaloRelojes);
    }
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer2_->setObjectName(QStringLiteral("Timer2"));
    Conectar();

    juego_ = fabrica(*this);
}

void Form1::Cargar() {
    juego_->Cargar();
}

Form1::~Form1() = default;

void Form1::PrepararTextos() {
    // Loading a font and rendering its glyphs costs more than the rest of the
    // first paint together; the glyph cache keeps them for the window.
    QImage hoja(Pixeles(form1::kAnchoCliente), Pixeles(form1::kAltoCliente), QImage::Format_RGB32);
    QPainter pintor(&hoja);
    const auto escribir = [&](const QWidget* control, const QString& texto) {
        if (!texto.isEmpty()) {
            pintor.setFont(control->font());
            pintor.drawText(QRect(QPoint(), control->size()), Qt::AlignLeft | Qt::AlignTop, texto);
        }
    };
    for (const QLabel* etiqueta : fondo_->findChildren<QLabel*>()) {
        escribir(etiqueta, etiqueta->text());
    }
    for (const QAbstractButton* boton : fondo_->findChildren<QAbstractButton*>()) {
        escribir(boton, boton->text());
    }
    for (const QAction* accion : menuBar()->actions()) {
        escribir(menuBar(), accion->text());
    }
}

void Form1::CrearControles() {
    fondo_ = new QWidget(this);
    fondo_->setObjectName(QStringLiteral("cliente"));
    fondo_->setFixedSize(Pixeles(form1::kAnchoCliente), Pixeles(form1::kAltoCliente));
    Colorear(fondo_, colores::kTextoVentana, colores::kAzul);
    setCentralWidget(fondo_);

    dibujoTitulo_ = Poner(new QLabel(fondo_), "Picture1", RectTwips(form1::kDibujoTitulo));
    dibujoTitulo_->setPalette(QApplication::palette());  // the 3D border in the desktop's colours
    dibujoTitulo_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    dibujoTitulo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dibujoTitulo_->setPixmap(QPixmap(QString::fromLatin1(recursos::kTitulo)));
    dibujoTitulo_->setFocusPolicy(Qt::StrongFocus);
    dibujoTitulo_->setAccessibleName(QStringLiteral("Brenzor Olvenca"));

    // A label at its place in the client area, also inside the status bar.
    QWidget* padre = fondo_;
    const auto etiqueta = [this, &padre](const char* nombre, const Lugar& lugar,
                                         std::uint32_t texto, const QFont& fuente) {
        auto* control = Etiqueta(padre, nombre, {},
                                 RectTwips(lugar).translated(-padre->mapTo(fondo_, QPoint())));
        Colorear(control, texto, colores::kAzul);
        control->setFont(fuente);
        return control;
    };
    padre = CrearBarraDeEstado();
    lineaEstado_ = etiqueta("lblEstado", form1::kLineaEstado, colores::kNaranjaClaro,
                            Fuente(fuentes::kComicSans, 9));
    lineaMensajes_ = etiqueta("lblMensajes", form1::kLineaMensajes, colores::kGrisClaro,
                              Fuente(fuentes::kTahoma, 9));
    padre = fondo_;
    // A screen reader reads each line by its text, and says which line it is.
    BarraDeEstado::Describir(*lineaEstado_, QStringLiteral("Línea de estado"));
    BarraDeEstado::Describir(*lineaMensajes_, QStringLiteral("Línea de mensajes"));

    textoClave_ = Poner(new QLineEdit(fondo_), "Text1", RectTwips(form1::kTextoClave));
    textoClave_->hide();
    botonClave_ = Boton(fondo_, "Command1", QStringLiteral("enter"), RectTwips(form1::kBotonClave));
    botonClave_->hide();

    const QFont technical = Fuente(fuentes::kTechnical, 27.75, false, true);
    tituloMaquina_ = Poner(new EtiquetaClic(QStringLiteral("Mis barcos"), fondo_), "Label4",
                           RectTwips(form1::kTituloMaquina));
    Colorear(tituloMaquina_, colores::kAmarilloClaro, colores::kAzul);
    tituloMaquina_->setFont(technical);
    tituloMaquina_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tituloJugador_ = etiqueta("Label5", form1::kTituloJugador, colores::kAmarilloClaro, technical);
    tituloJugador_->setText(QStringLiteral("Tus barcos"));

    const auto casilla = [this](const char* nombre, const QString& texto, const Lugar& lugar) {
        auto* control = Poner(new QCheckBox(texto, fondo_), nombre, RectTwips(lugar));
        Colorear(control, colores::kTextoResaltado, colores::kAzul);
        control->setBackgroundRole(QPalette::Window);  // a button's own role is Button
        PartirTexto(control);
        return control;
    };
    casillaHorizontal_ = casilla("Check1", QStringLiteral("Horizontal"), form1::kCasillaHorizontal);
    casillaHorizontal_->setChecked(true);
    casillaVerTamanos_ = casilla("Check2", QStringLiteral("Ver tamaño de los barcos tocados"),
                                 form1::kCasillaVerTamanos);
    casillaDificultad_ = casilla("chkDificultad", QStringLiteral("Nivel de dificultad alto"),
                                 form1::kCasillaDificultad);

    cmdReset_ =
        Boton(fondo_, "cmdReset", QStringLiteral("Reiniciar"), RectTwips(form1::kBotonReiniciar));
    cmdReset_->hide();

    grupoTamanos_ = new QButtonGroup(this);
    grupoTamanos_->setExclusive(true);
    for (int n = 1; n <= kBarcosPorFlota; ++n) {
        const QByteArray nombre = "Option" + QByteArray::number(n);
        auto* opcion = Poner(new QRadioButton(QStringLiteral("Barco %1").arg(n), fondo_),
                             nombre.constData(), RectTwips(form1::kOpciones[n - 1]));
        Colorear(opcion, colores::kBlanco, colores::kAzul);
        opcion->setBackgroundRole(QPalette::Window);
        grupoTamanos_->addButton(opcion, n);
        opcionesTamano_[n - 1] = opcion;
    }
    opcionesTamano_[0]->setChecked(true);

    dibujoBarcos_ = Poner(new QLabel(fondo_), "Image1", RectTwips(form1::kDibujoBarcos));
    dibujoBarcos_->setPixmap(QPixmap(QString::fromLatin1(recursos::kBarcos)));
    dibujoBarcos_->setAccessibleName(QStringLiteral("Barcos en el mar"));

    lineaSitio_ = Poner(new QLabel(fondo_), "Label6", RectTwips(form1::kLineaSitio));
    Colorear(lineaSitio_, colores::kRojoOscuro, colores::kCaraBoton);
    lineaSitio_->setFont(Fuente(fuentes::kTahoma, 9.75));
    lineaSitio_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lineaSitio_->setText(QStringLiteral("Para conocer los trucos, visite ") +
                         QString::fromLatin1(kSitioWeb));

    // Tab order; one stop for the option group, Text1 and Command1 only while shown.
    QWidget::setTabOrder(casillaHorizontal_, opcionesTamano_[0]);
    for (int n = 1; n < kBarcosPorFlota; ++n) {
        QWidget::setTabOrder(opcionesTamano_[n - 1], opcionesTamano_[n]);
    }
    QWidget::setTabOrder(opcionesTamano_.back(), textoClave_);
    QWidget::setTabOrder(textoClave_, botonClave_);
    QWidget::setTabOrder(botonClave_, casillaVerTamanos_);
    QWidget::setTabOrder(casillaVerTamanos_, casillaDificultad_);
    QWidget::setTabOrder(casillaDificultad_, dibujoTitulo_);
    casillaHorizontal_->setFocus();

    // A double click on a button is one click, as on the cells.
    auto* sinDobleClic = new SinDobleClic(this);
    for (QWidget* boton : std::initializer_list<QWidget*>{
             botonClave_, cmdReset_, casillaHorizontal_, casillaVerTamanos_, casillaDificultad_}) {
        boton->installEventFilter(sinDobleClic);
    }
    for (QRadioButton* opcion : opcionesTamano_) {
        opcion->installEventFilter(sinDobleClic);
    }
}

void Form1::CrearGrillas() {
    using namespace form1;
    const QFont digitos = Fuente(fuentes::kTahoma, 18);
    const QPalette paletaDigitos = Paleta(fondo_, colores::kRojo, colores::kAzul);
    for (int k = 0; k < kLado; ++k) {
        const std::array<QRect, 4> lugares{
            RectTwips(kXDigitosArribaMaquina + kPasoCelda * k, kYDigitosArriba, kAnchoDigito,
                      kAltoDigito),
            RectTwips(kXDigitosArribaJugador + kPasoCelda * k, kYDigitosArriba, kAnchoDigito,
                      kAltoDigito),
            RectTwips(kXDigitosAlLadoMaquina, kYGrillas + kPasoCelda * k, kAnchoDigito,
                      kAltoDigito),
            RectTwips(kXDigitosAlLadoJugador, kYGrillas + kPasoCelda * k, kAnchoDigito,
                      kAltoDigito),
        };
        for (int grupo = 0; grupo < 4; ++grupo) {
            const int indice = grupo * kLado + k;
            const QByteArray nombre = "Label3(" + QByteArray::number(indice) + ")";
            auto* digito =
                Poner(new QLabel(QString::number(k), fondo_), nombre.constData(), lugares[grupo]);
            Colorear(digito, paletaDigitos);
            digito->setFont(digitos);
            digito->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            digitos_[indice] = digito;
        }
    }

    const QPalette paletaCeldas =
        Paleta(fondo_, colores::kTextoBoton, static_cast<std::uint32_t>(ColorCelda::Inicial));
    const auto grilla = [&](std::array<CeldaClic*, kCeldas>& celdas, Grilla cual,
                            const char* nombre, int x) {
        for (int i = 0; i < kCeldas; ++i) {
            const int fila = i / kLado;
            const int columna = i % kLado;
            const QByteArray completo = nombre + QByteArray("(") + QByteArray::number(i) + ")";
            auto* celda = Poner(new CeldaClic(fondo_), completo.constData(),
                                RectTwips(x + kPasoCelda * columna, kYGrillas + kPasoCelda * fila,
                                          kLadoCelda, kLadoCelda));
            celda->setFrameStyle(QFrame::Box | QFrame::Plain);
            celda->setLineWidth(1);
            celda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            Colorear(celda, paletaCeldas);
            celda->PonerLugar(LugarDeCelda(cual, i));
            celda->PonerEstado(lector_.Estado(cual, i));
            celda->PonerDicho(lector_.AlEnfocar(cual, i));
            celdas[i] = celda;
        }
    };
    grilla(celdasMaquina_, Grilla::Maquina, "Label1", kXGrillaMaquina);
    grilla(celdasJugador_, Grilla::Jugador, "Label2", kXGrillaJugador);

    for (std::size_t k = 0; k < form1::kMarcoMaquina.size(); ++k) {
        const form1::Trazo& t = form1::kMarcoMaquina[k];
        const QByteArray nombre = "Line" + QByteArray::number(static_cast<int>(k) + 1);
        Linea(fondo_, nombre.constData(), RectDeTrazo(t.x1, t.y1, t.x2, t.y2),
              colores::kTextoVentana);
    }
}

void Form1::CrearMenus() {
    QMenu* mnuar = menuBar()->addMenu(QStringLiteral("Archivo"));
    mnuar->setObjectName(QStringLiteral("mnuar"));
    mnuReiniciar_ = mnuar->addAction(QStringLiteral("Reiniciar"));
    mnuReiniciar_->setObjectName(QStringLiteral("mnuReiniciar"));
    mnuSalir_ = mnuar->addAction(QStringLiteral("Salir"));
    mnuSalir_->setObjectName(QStringLiteral("mnuSalir"));
    mnuSalir_->setShortcut(Qt::Key_F4);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Ayuda"));
    help->setObjectName(QStringLiteral("help"));
    mnuAyuda_ = help->addAction(QStringLiteral("Ayuda"));
    mnuAyuda_->setObjectName(QStringLiteral("mnuAyuda"));
    mnuAyuda_->setShortcut(Qt::Key_F1);
    mnuEvolucion_ = help->addAction(QStringLiteral("Evolución"));
    mnuEvolucion_->setObjectName(QStringLiteral("mnuEvolucion"));
    mnuEvolucion_->setShortcut(Qt::Key_F8);
    mnuAcerca_ = help->addAction(QStringLiteral("Acerca del Autor"));
    mnuAcerca_->setObjectName(QStringLiteral("mnuAcerca"));
    mnuAcerca_->setShortcut(Qt::Key_F12);

    // A menu-bar entry without items: choosing it acts at once.
    mnuCheats_ = menuBar()->addAction(QStringLiteral("Trucos"));
    mnuCheats_->setObjectName(QStringLiteral("mnuCheats"));
    // Stays out of the menu bar until the game calls PonerMenuTrucos.
    mnuCheats_->setVisible(false);

    // The shortcuts work wherever the focus is in the window.
    for (QAction* accion : {mnuSalir_, mnuAyuda_, mnuEvolucion_, mnuAcerca_}) {
        accion->setShortcutContext(Qt::WindowShortcut);
        // The window gets the same QAction that the menu shows, so the shortcut and the menu entry
        // raise one and the same signal.
        addAction(accion);
    }
}

void Form1::Conectar() {
    for (int i = 0; i < kCeldas; ++i) {
        connect(celdasMaquina_[i], &CeldaClic::clic, this, [this, i] {
            AlPulsar();
            Usuario([this, i] { juego_->Disparar(i); });
        });
        connect(celdasJugador_[i], &CeldaClic::clic, this, [this, i] {
            AlPulsar();
            Usuario([this, i] { juego_->UbicarBarco(i); });
        });
    }
    connect(tituloMaquina_, &EtiquetaClic::clic, this,
            [this] { Usuario([this] { juego_->MostrarMenuTrucos(); }); });
    connect(grupoTamanos_, &QButtonGroup::idClicked, this,
            [this](int n) { Usuario([this, n] { juego_->ElegirTamano(n); }); });
    connect(timer1_, &QTimer::timeout, this,
            [this] { despacho_.Reloj([this] { juego_->EsperarFlota(); }); });
    connect(timer2_, &QTimer::timeout, this,
            [this] { despacho_.Reloj([this] { juego_->TurnoMaquina(); }); });
    connect(cmdReset_, &QPushButton::clicked, this,
            [this] { Usuario([this] { juego_->Reiniciar(); }); });
    connect(botonClave_, &QPushButton::clicked, this,
            [this] { Usuario([this] { juego_->RevelarFlota(); }); });
    connect(mnuReiniciar_, &QAction::triggered, this,
            [this] { Usuario([this] { juego_->Reiniciar(); }); });
    connect(mnuSalir_, &QAction::triggered, this, [this] { Usuario([this] { juego_->Salir(); }); });
    connect(mnuAyuda_, &QAction::triggered, this,
            [this] { Usuario([this] { MostrarAyuda(despacho_); }); });
    connect(mnuEvolucion_, &QAction::triggered, this,
            [this] { Usuario([this] { MostrarEvolucion(despacho_); }); });
    connect(mnuAcerca_, &QAction::triggered, this, [this] {
        Usuario([this] {
            if (abrirAcerca_) {
                abrirAcerca_();
            }
        });
    });
    connect(mnuCheats_, &QAction::triggered, this,
            [this] { Usuario([this] { juego_->PedirClave(); }); });
}

// Runs the action before returning, or not at all once the program has ended.
void Form1::Usuario(const std::function<void()>& accion) {
    despacho_.Usuario(accion);
}

void Form1::showEvent(QShowEvent* evento) {
    CentrarConMarco(*this);
    QMainWindow::showEvent(evento);
}

// The close is accepted in either case. While the program is running, it also leaves through the
// game's Salir, just as the menu entry does; after FinPrograma the window merely closes.
void Form1::closeEvent(QCloseEvent* evento) {
    evento->accept();
    if (!despacho_.Terminado()) {
        Usuario([this] { juego_->Salir(); });
    }
}

void Form1::PonerCelda(Grilla grilla, int indice, std::string_view texto, ColorCelda color) {
    CeldaClic* celda = (grilla == Grilla::Maquina ? celdasMaquina_ : celdasJugador_)[indice];
    celda->setText(Texto(texto));
    ColorearFondo(celda, static_cast<std::uint32_t>(color));
    AnunciarCelda(grilla, indice, texto, color);
}

void Form1::PonerEstado(std::string_view texto) {
    lineaEstado_->setText(Texto(texto));
    PonerLinea(Linea::Estado, texto);
}

void Form1::PonerMensaje(std::string_view texto) {
    lineaMensajes_->setText(Texto(texto));
    PonerLinea(Linea::Mensajes, texto);
}

void Form1::Avisar(std::string_view texto, EstiloMensaje estilo, std::string_view titulo) {
    anuncio_->Enviar(true);  // what led to the box is told before the box
    lector_.Avisar(texto);
    despacho_.CuadroMensaje(texto, estilo, titulo);
    TrasCuadro();
}

void Form1::PonerOpcion(int n, bool habilitada, bool elegida) {
    QRadioButton* opcion = opcionesTamano_[n - 1];
    opcion->setEnabled(habilitada);
    if (elegida) {
        opcion->setChecked(true);  // the exclusive group shows the other four not chosen
        Anunciar(Lector::ElegirTamano(n));
    } else if (opcion->isChecked()) {
        // An exclusive group refuses to uncheck its checked button.
        grupoTamanos_->setExclusive(false);
        opcion->setChecked(false);
        grupoTamanos_->setExclusive(true);
    }
}

void Form1::PonerCasilla(Casilla casilla, bool habilitada) {
    switch (casilla) {
        case Casilla::Horizontal:
            casillaHorizontal_->setEnabled(habilitada);
            break;
        case Casilla::VerTamanos:
            casillaVerTamanos_->setEnabled(habilitada);
            break;
        case Casilla::DificultadAlta:
            casillaDificultad_->setEnabled(habilitada);
            break;
    }
}

// Reads the box as it stands at the call; disabling it through PonerCasilla does not change the
// answer.
bool Form1::LeerCasilla(Casilla casilla) {
    switch (casilla) {
        case Casilla::Horizontal:
            return casillaHorizontal_->isChecked();
        case Casilla::VerTamanos:
            return casillaVerTamanos_->isChecked();
        case Casilla::DificultadAlta:
            return casillaDificultad_->isChecked();
    }
    // Reached only by a value that no case names.
    return false;
}

void Form1::PonerReloj(Reloj reloj, bool activo) {
    QTimer& timer = *(reloj == Reloj::Timer1 ? timer1_ : timer2_);
    // Starting a running QTimer restarts its interval, so an active one is left alone. Asked again
    // 600 ms into an interval, it still ticks 400 ms later; a restart would put the tick off by a
    // full second, and frequent calls could hold it back for good.
    if (!activo) {
        timer.stop();
    } else if (!timer.isActive()) {
        timer.start();  // the first tick one interval from now
    }
}

void Form1::PonerMenuTrucos(bool visible) {
    mnuCheats_->setVisible(visible);
}

// Hiding the field does not empty it: LeerClave still returns what was typed.
void Form1::PonerClave(bool visible) {
    textoClave_->setVisible(visible);
    botonClave_->setVisible(visible);
}

std::string Form1::LeerClave() {
    // Gives UTF-8, the encoding Texto expects in the other direction.
    return textoClave_->text().toStdString();
}

void Form1::PonerTitulo(std::string_view texto) {
    setWindowTitle(Texto(texto));
}

// Returns to the game, whose current operation still runs to its end. From then on Avisar opens no
// box, and Despacho runs no further click or tick.
void Form1::Terminar() {
    despacho_.FinPrograma();
}

}  // namespace olvenca::ui

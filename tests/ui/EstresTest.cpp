// The game window under stress: 200 whole games played through Form1 on the
// real engine by a seeded random user who clicks either grid, chooses options,
// changes check boxes, asks for the reveal, opens help and history in between
// and answers every message box in one of its four ways. The timers tick as
// fast as the event loop turns, so clicks land inside the searches' event
// pumping too. After every step the window must show what the engine holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/apoyo/RegistroEnMemoria.h"
#include "tests/apoyo/Ventanas.h"
#include "ui/Colores.h"
#include "ui/Despacho.h"
#include "ui/Form1.h"
#include "ui/frmAbout.h"

namespace olvenca::ui {
namespace {

constexpr int kPartidas = 200;
constexpr std::uint32_t kSemilla = 20240611;
// Steps of the random user in one game: a game that takes more has hung.
constexpr long kPasosPorPartida = 60'000;
// How often the whole window is compared with the engine's copy; the
// counters and the lines are compared at every step.
constexpr long kPasosEntreComparaciones = 16;

// The program's random sequence, seeded with fixed values instead of the time
// of day, so that each run deals the same fleets.
class AzarFijo final : public FuenteAleatoria {
  public:
    explicit AzarFijo(std::uint64_t semilla) : semilla_(semilla) {}
    void SembrarAleatorio() override { real_.Sembrar(semilla_++); }
    double Aleatorio() override { return real_.Aleatorio(); }

  private:
    AleatorioDelSistema real_;
    std::uint64_t semilla_;
};

// Keeps the offscreen platform's complaints about what it can't do to a window
// (one for every box) out of the log, and lets every other message through.
class SinAvisosDeTamano {
  public:
    SinAvisosDeTamano() { anterior_ = qInstallMessageHandler(&Filtrar); }
    ~SinAvisosDeTamano() { qInstallMessageHandler(anterior_); }
    SinAvisosDeTamano(const SinAvisosDeTamano&) = delete;
    SinAvisosDeTamano& operator=(const SinAvisosDeTamano&) = delete;

  private:
    static void Filtrar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (!texto.startsWith(QLatin1String("This plugin does not support"))) {
            anterior_(tipo, contexto, texto);
        }
    }
    static inline QtMessageHandler anterior_ = nullptr;
};

// "System Info..." finds a path that holds no program: it always ends in its box.
sistema::EntornoSysInfo SinSysInfo(sistema::RegistroEnMemoria& registro) {
    registro.PonerValor(sistema::kRaizMaquinaLocal, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                        "PATH", sistema::kTipoRegSz, "C:\\no\\MSINFO32.EXE");
    sistema::EntornoSysInfo entorno;
    entorno.registro = &registro;
    entorno.iniciarPrograma = [](const std::string&) { return false; };
    return entorno;
}

class WindowStress : public ::testing::Test, protected prueba::EnVentana {
  protected:
    WindowStress()
        : EnVentana(form1), form1(despacho, [this](Vista& vista) {
              auto juego =
                  std::make_unique<JuegoPartida>(vista, std::make_unique<AzarFijo>(kSemilla),
                                                 std::make_unique<BombaDelDespacho>(despacho));
              partida = juego.get();
              return juego;
          }) {
        form1.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form1));
        form1.activateWindow();
        for (const char* nombre : {"Timer1", "Timer2"}) {
            QTimer* reloj = Buscar<QTimer>(nombre);
            reloj->setInterval(0);
            relojes.push_back(reloj);
        }
        for (int i = 0; i < kCeldas; ++i) {
            izquierda.push_back(Celda("Label1", i));
            derecha.push_back(Celda("Label2", i));
        }
        for (int n = 1; n <= 5; ++n) {
            opciones.push_back(Buscar<QRadioButton>(("Option" + std::to_string(n)).c_str()));
        }
        for (const char* nombre : {"Check1", "Check2", "chkDificultad"}) {
            casillas.push_back(Buscar<QCheckBox>(nombre));
        }
        form1.AlAbrirAcerca([this] { acerca.Mostrar(); });
        lblEstado = Buscar<QLabel>("lblEstado");
        lblMensajes = Buscar<QLabel>("lblMensajes");
    }

    // One step of the random user, run by a timer of its own in whichever
    // event loop is turning: the main one or a search's pump.
    void Paso();
    // Answers the box that is open, if any.
    void Contestar();
    void ContestarCuadro(QMessageBox& cuadro);
    void Jugar();
    void Distraer();
    void UsarAcerca();
    // A key pressed in the game window, which the user brings to the front first.
    void Tecla(Qt::Key tecla) {
        // The offscreen platform activates no window of its own accord.
        QApplication::setActiveWindow(&form1);
        QTest::keyClick(&form1, tecla);
    }
    std::optional<std::string> Revisar(bool entera) const;

    int Azar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generador); }
    bool Probabilidad(double p) { return std::bernoulli_distribution(p)(generador); }

    SinAvisosDeTamano sinAvisos;
    Despacho despacho{[] {}};
    JuegoPartida* partida = nullptr;
    Form1 form1;
    sistema::RegistroEnMemoria registro;
    Acerca acerca{form1, despacho, SinSysInfo(registro)};

    std::vector<QTimer*> relojes;
    std::vector<QLabel*> izquierda;
    std::vector<QLabel*> derecha;
    std::vector<QRadioButton*> opciones;
    std::vector<QCheckBox*> casillas;
    QLabel* lblEstado = nullptr;
    QLabel* lblMensajes = nullptr;

    std::mt19937 generador{kSemilla};
    QEventLoop bucle;
    long pasos = 0;
    long pasosDePartida = 0;
    int partidasTerminadas = 0;
    long cuadros = 0;
    long ayudas = 0;
    long acercas = 0;
    bool contada = false;  // the game that has ended is counted
    std::optional<std::string> falla;
};

std::optional<std::string> WindowStress::Revisar(bool entera) const {
    const EstadoPartida& e = partida->Estado();
    const auto mal = [&](const std::string& que) {
        return "game " + std::to_string(partidasTerminadas + 1) + ", step " +
               std::to_string(pasosDePartida) + ": " + que;
    };
    if (e.turno != 0 && e.turno != 7) {
        return mal("turno " + std::to_string(e.turno));
    }
    if (e.pasoMaquina > 4 || e.barcosPuestos > 5 || e.aciertosJugador > 15 ||
        e.aciertosMaquina > 15 || e.tirosMaquina > kCeldas) {
        return mal("a counter out of bounds");
    }
    for (int r = 0; r < 2; ++r) {
        if (relojes[r]->isActive() != e.relojActivo[r]) {
            return mal("Timer" + std::to_string(r + 1) + " differs from the engine");
        }
    }
    if (e.finDelJuego &&
        (e.relojActivo[1] || (e.aciertosJugador != 15 && e.aciertosMaquina != 15))) {
        return mal("a game ended without a winner or with Timer2 on");
    }
    if (lblEstado->text().toStdString() != e.textoEstado ||
        lblMensajes->text().toStdString() != e.textoMensajes) {
        return mal("the status or message line differs from the engine");
    }
    if (!entera) {
        return std::nullopt;
    }
    for (int i = 0; i < kCeldas; ++i) {
        for (const auto& [celdas, copia, lado] :
             {std::tuple{&izquierda, &e.grillaMaquina, "left"},
              std::tuple{&derecha, &e.grillaJugador, "right"}}) {
            const QLabel* celda = (*celdas)[i];
            const olvenca::Celda& debida = (*copia)[i];
            if (celda->text().toStdString() != debida.texto ||
                celda->palette().color(QPalette::Window) !=
                    ColorDePlataforma(static_cast<std::uint32_t>(debida.color))) {
                return mal(std::string(lado) + " cell " + std::to_string(i) +
                           " differs from the engine");
            }
        }
    }
    for (int n = 0; n < 5; ++n) {
        if (opciones[n]->isEnabled() != e.opcionHabilitada[n] ||
            opciones[n]->isChecked() != e.opcionElegida[n]) {
            return mal("option " + std::to_string(n + 1) + " differs from the engine");
        }
    }
    for (int c = 0; c < 2; ++c) {
        if (casillas[c]->isEnabled() != e.casillaHabilitada[c]) {
            return mal("check box " + std::to_string(c + 1) + " differs from the engine");
        }
    }
    return std::nullopt;
}

void WindowStress::ContestarCuadro(QMessageBox& cuadro) {
    ++cuadros;
    switch (Azar(4)) {
        case 0:
            QTest::keyClick(&cuadro, Qt::Key_Escape);
            break;
        case 1:
            QTest::keyClick(&cuadro, Qt::Key_Return);
            break;
        case 2:
            QTest::mouseClick(cuadro.button(QMessageBox::Ok), Qt::LeftButton);
            break;
        default:
            cuadro.close();  // the close box
            break;
    }
}

// What the user does besides placing and firing.
void WindowStress::Distraer() {
    switch (Azar(13)) {
        case 0:
            QTest::mouseClick(izquierda[Azar(kCeldas)], Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(derecha[Azar(kCeldas)], Qt::LeftButton);
            break;
        case 2:
            QTest::mouseClick(opciones[Azar(5)], Qt::LeftButton);
            break;
        case 3:
            QTest::mouseClick(casillas[Azar(3)], Qt::LeftButton);
            break;
        case 4:
            QTest::mouseClick(Buscar<QLabel>("Label4"), Qt::LeftButton);
            break;
        case 5:
            if (Buscar<QAction>("mnuCheats")->isVisible()) {
                Buscar<QAction>("mnuCheats")->trigger();
            }
            break;
        case 6: {
            auto* clave = Buscar<QLineEdit>("Text1");
            if (clave->isVisible()) {
                clave->setText(Probabilidad(0.5) ? QStringLiteral("go fish")
                                                 : QStringLiteral("go fisH"));
                QTest::mouseClick(Buscar<QPushButton>("Command1"), Qt::LeftButton);
            }
            break;
        }
        case 7:
            ++ayudas;
            if (Probabilidad(0.5)) {
                Tecla(Qt::Key_F1);
            } else {
                Buscar<QAction>("mnuAyuda")->trigger();
            }
            break;
        case 8:
            ++ayudas;
            if (Probabilidad(0.5)) {
                Tecla(Qt::Key_F8);
            } else {
                Buscar<QAction>("mnuEvolucion")->trigger();
            }
            break;
        case 9:
            UsarAcerca();
            break;
        case 10:
            if (Probabilidad(0.1)) {  // abandons the game in progress
                Buscar<QAction>("mnuReiniciar")->trigger();
            }
            break;
        default:
            break;  // the user waits
    }
}

// Opens the About window, or does one of the things it offers while open.
void WindowStress::UsarAcerca() {
    frmAbout* ventana = acerca.Abierta();
    if (ventana == nullptr || Probabilidad(0.1)) {
        ++acercas;
        if (Probabilidad(0.5)) {
            Tecla(Qt::Key_F12);
        } else {
            Buscar<QAction>("mnuAcerca")->trigger();
        }
        if (acerca.Abierta() == nullptr) {
            falla = "F12 left no About window open";
        }
        return;
    }
    switch (Azar(5)) {
        case 0:
            QTest::mouseClick(ventana->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(ventana, Qt::Key_Escape);
            break;
        case 2:
            // Enter presses the default button: OK, or System Info while a
            // click has left the keyboard on it.
            if (ventana->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->isDefault()) {
                QTest::keyClick(ventana, Qt::Key_Return);
                if (acerca.Abierta() != ventana) {
                    falla = "the About window did not stay open after Enter on System Info";
                }
                return;
            }
            QTest::keyClick(ventana, Qt::Key_Return);
            break;
        case 3:
            ventana->close();  // the close box
            break;
        default:
            QTest::mouseClick(ventana->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                              Qt::LeftButton);
            if (acerca.Abierta() != ventana) {
                falla = "the About window did not stay open after System Info";
            }
            return;
    }
    if (acerca.Abierta() != nullptr) {
        falla = "the About window stayed open after it was closed";
    }
}

void WindowStress::Jugar() {
    const EstadoPartida& e = partida->Estado();
    if (e.finDelJuego) {
        if (Probabilidad(0.1)) {
            UsarAcerca();
        } else if (Probabilidad(0.3)) {
            Distraer();
        } else {
            Buscar<QAction>("mnuReiniciar")->trigger();
        }
        return;
    }
    if (Probabilidad(0.02)) {
        Distraer();
        return;
    }
    if (e.barcosPuestos < 5) {
        switch (Azar(10)) {
            case 0:
                QTest::mouseClick(opciones[Azar(5)], Qt::LeftButton);
                break;
            case 1:
                QTest::mouseClick(casillas[0], Qt::LeftButton);
                break;
            default:
                QTest::mouseClick(derecha[Azar(kCeldas)], Qt::LeftButton);
                break;
        }
        return;
    }
    if (e.turno == 7 && e.flotaMaquinaUbicada) {
        // Half the shots aim at a ship, which keeps the games short; the
        // others go anywhere not fired at yet, now and then anywhere at all.
        std::vector<int> blancos;
        std::vector<int> libres;
        for (int i = 0; i < kCeldas; ++i) {
            if (!e.tableroMaquina.Leer(i / kLado, i % kLado).empty()) {
                blancos.push_back(i);
            }
            if (e.grillaMaquina[i].texto.empty()) {
                libres.push_back(i);
            }
        }
        int indice = Azar(kCeldas);
        if (!blancos.empty() && Probabilidad(0.5)) {
            indice = blancos[Azar(static_cast<int>(blancos.size()))];
        } else if (!libres.empty() && Probabilidad(0.95)) {
            indice = libres[Azar(static_cast<int>(libres.size()))];
        }
        QTest::mouseClick(izquierda[indice], Qt::LeftButton);
    }
    // Otherwise the computer is on: its timers do the work.
}

void WindowStress::Contestar() {
    auto* cuadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (cuadro != nullptr && cuadro->isVisible()) {
        ContestarCuadro(*cuadro);
    }
}

void WindowStress::Paso() {
    if (falla || partidasTerminadas >= kPartidas) {
        bucle.quit();
        return;
    }
    // While a box is open the user can only answer it.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    ++pasos;
    ++pasosDePartida;
    Jugar();

    const EstadoPartida& e = partida->Estado();
    if (e.finDelJuego && !contada) {
        contada = true;
        ++partidasTerminadas;
        pasosDePartida = 0;
        falla = Revisar(true);
    } else if (!e.finDelJuego) {
        contada = false;
    }
    if (!falla) {
        falla = Revisar(pasos % kPasosEntreComparaciones == 0);
    }
    if (!falla && pasosDePartida > kPasosPorPartida) {
        falla = "game " + std::to_string(partidasTerminadas + 1) + " did not end in " +
                std::to_string(kPasosPorPartida) + " steps";
    }
}

TEST_F(WindowStress, TwoHundredWholeGames) {
    // Qt never runs a timer's slot inside itself, so the boxes that a step
    // opens are answered by a timer of their own.
    QTimer usuario;
    QTimer contestador;
    QObject::connect(&usuario, &QTimer::timeout, [this] { Paso(); });
    QObject::connect(&contestador, &QTimer::timeout, [this] { Contestar(); });
    QElapsedTimer reloj;
    reloj.start();
    usuario.start(0);
    contestador.start(0);
    bucle.exec();
    usuario.stop();
    contestador.stop();

    ASSERT_FALSE(falla.has_value()) << *falla << " (seed " << kSemilla << ")";
    EXPECT_EQ(partidasTerminadas, kPartidas);
    EXPECT_FALSE(despacho.Terminado());
    std::printf(
        "window stress: games played: %d, events run: %ld, boxes answered: %ld, help or "
        "history opened: %ld, About opened: %ld, user steps: %ld, %.1f s\n",
        partidasTerminadas, despacho.Ejecutadas(), cuadros, ayudas, acercas, pasos,
        reloj.elapsed() / 1000.0);
}

}  // namespace
}  // namespace olvenca::ui

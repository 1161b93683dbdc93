// Helpers of the window tests: a game that records the operations it is asked
// for, a window on such a game, a closer for the program's message boxes and a
// foreign translation.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <string>
#include <vector>

#include "engine/Operaciones.h"
#include "engine/Vista.h"
#include "tests/apoyo/Ventanas.h"
#include "ui/Despacho.h"
#include "ui/Form1.h"

namespace olvenca::ui::prueba {

// Records every operation as text ("Disparar(37)"); each can run an action.
class JuegoGrabador final : public OperacionesDelJuego {
  public:
    explicit JuegoGrabador(Vista& vista) : vista(vista) {}

    void Cargar() override { Anotar("Cargar()"); }
    void ElegirTamano(int n) override { Anotar("ElegirTamano(" + std::to_string(n) + ")"); }
    void UbicarBarco(int i) override { Anotar("UbicarBarco(" + std::to_string(i) + ")"); }
    void Disparar(int i) override { Anotar("Disparar(" + std::to_string(i) + ")"); }
    void EsperarFlota() override { Anotar("EsperarFlota()"); }
    void TurnoMaquina() override { Anotar("TurnoMaquina()"); }
    void Reiniciar() override { Anotar("Reiniciar()"); }
    void Salir() override { Anotar("Salir()"); }
    void MostrarMenuTrucos() override { Anotar("MostrarMenuTrucos()"); }
    void PedirClave() override { Anotar("PedirClave()"); }
    void RevelarFlota() override { Anotar("RevelarFlota()"); }

    Vista& vista;
    std::vector<std::string> llamadas;
    // Runs inside the operation of that text, once it is recorded.
    std::function<void(const std::string&)> alLlamar;

  private:
    void Anotar(const std::string& llamada) {
        llamadas.push_back(llamada);
        if (alLlamar) {
            alLlamar(llamada);
        }
    }
};

// The fixture of the window tests: a shown Form1 on a JuegoGrabador, whose
// record starts after Cargar. Terminar only sets bucleTerminado.
class VentanaGrabada : public ::testing::Test, protected EnVentana {
  protected:
    VentanaGrabada();

    bool bucleTerminado = false;
    Despacho despacho{[this] { bucleTerminado = true; }};
    JuegoGrabador* juego = nullptr;
    Form1 form1;
};

// A message box as it was shown.
struct CuadroVisto {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono;
};

// While it lives, closes every message box of the program shortly after it
// opens, with Esc, and keeps what each showed.
class Cerrador final : public QObject {
  public:
    Cerrador();
    std::vector<CuadroVisto> vistos;
    // Runs while a box is open, before it is closed.
    std::function<void(QMessageBox&)> antesDeCerrar;

  private:
    QTimer timer_;
};

// What Qt's AT-SPI bridge hears of the window system: the spontaneous
// activations of windows and key presses that reach the application's event
// filters, where the bridge listens and passes them on to a screen reader.
class OidoDelPuente final : public QObject {
  public:
    OidoDelPuente();
    ~OidoDelPuente() override;
    OidoDelPuente(const OidoDelPuente&) = delete;
    OidoDelPuente& operator=(const OidoDelPuente&) = delete;
    // The receivers of what was heard, by kind.
    std::vector<const QObject*> activaciones;
    std::vector<int> teclas;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// A translation of Qt's own texts that changes every one of them, as a
// desktop in another language would.
class TraduccionExtrana final : public QTranslator {
  public:
    QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace olvenca::ui::prueba

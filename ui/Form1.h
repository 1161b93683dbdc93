// The game window: both grids, the settings of the next ship, the status and
// message lines, the menus and the two timers. It forwards every event to one
// operation of its game through the Despacho, and shows what the game pushes
// through Vista.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "engine/Vista.h"
#include "ui/Accesibles.h"
#include "ui/Juego.h"
#include "ui/Lector.h"

class QAction;
class QButtonGroup;
class QKeyEvent;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace olvenca::ui {

class Anuncio;
class Despacho;
class CeldaClic;
class EtiquetaClic;

class Form1 final : public QMainWindow, public Vista, public TeclasCalladas {
    Q_OBJECT
  public:
    // Creates every control in its start state, makes the game and runs its
    // Cargar. @pre despacho outlives the window.
    Form1(Despacho& despacho, const FabricaDeJuego& fabrica);

    // The same without Cargar, so the window can be built ahead of time;
    // Cargar() then loads it.
    struct SinCargar {};
    Form1(Despacho& despacho, const FabricaDeJuego& fabrica, SinCargar);
    // Runs the game's Cargar. @pre made with SinCargar; called once.
    void Cargar();
    ~Form1() override;

    // Draws every text of the window in its font off the screen, so that the
    // first paint finds each font loaded and its glyphs rendered. No control
    // is painted; what the window shows does not change.
    void PrepararTextos();

    // What "Acerca del Autor" (F12) does; nothing until it is set.
    void AlAbrirAcerca(std::function<void()> abrir) { abrirAcerca_ = std::move(abrir); }

    // Vista
    void PonerCelda(Grilla grilla, int indice, std::string_view texto, ColorCelda color) override;
    void PonerEstado(std::string_view texto) override;
    void PonerMensaje(std::string_view texto) override;
    void Avisar(std::string_view texto, EstiloMensaje estilo, std::string_view titulo) override;
    void PonerOpcion(int n, bool habilitada, bool elegida) override;
    void PonerCasilla(Casilla casilla, bool habilitada) override;
    bool LeerCasilla(Casilla casilla) override;
    void PonerReloj(Reloj reloj, bool activo) override;
    void PonerMenuTrucos(bool visible) override;
    void PonerClave(bool visible) override;
    std::string LeerClave() override;
    void PonerTitulo(std::string_view texto) override;
    void Terminar() override;

    // Space and Enter on a cell while the computer plays: the game answers
    // them itself, and a screen reader that heard them would cut what it is
    // saying of the computer's turn.
    bool Callada(const QKeyEvent& tecla) const override;

  protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void CrearControles();
    void CrearGrillas();
    void CrearMenus();
    void Conectar();
    void Usuario(const std::function<void()>& accion);
    // What a screen reader finds beyond the controls (Form1Lector.cpp).
    QWidget* CrearBarraDeEstado();
    void PrepararLector();
    void PonerLinea(Linea linea, std::string_view texto);
    void Describir();
    void AnunciarCelda(Grilla grilla, int indice, std::string_view texto, ColorCelda color);
    struct LugarEnGrilla {
        Grilla grilla;
        int indice;
    };
    CeldaClic* Celda(LugarEnGrilla lugar) const;
    // The grid and index of a control that is a cell.
    std::optional<LugarEnGrilla> LugarDe(const QWidget* control) const;
    void Anunciar(const std::optional<Dicho>& dicho);
    void TrasCuadro();
    void AlPulsar();
    bool Leer(Grilla grilla, int indice, const QKeyEvent& tecla);

    Despacho& despacho_;
    std::function<void()> abrirAcerca_;

    QWidget* fondo_ = nullptr;
    QLabel* dibujoTitulo_ = nullptr;
    QLabel* lineaEstado_ = nullptr;
    QLabel* lineaMensajes_ = nullptr;
    QLineEdit* textoClave_ = nullptr;
    QPushButton* botonClave_ = nullptr;
    EtiquetaClic* tituloMaquina_ = nullptr;
    QLabel* tituloJugador_ = nullptr;
    QCheckBox* casillaHorizontal_ = nullptr;
    QCheckBox* casillaVerTamanos_ = nullptr;
    QCheckBox* casillaDificultad_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QButtonGroup* grupoTamanos_ = nullptr;
    std::array<QRadioButton*, kBarcosPorFlota> opcionesTamano_{};
    QLabel* dibujoBarcos_ = nullptr;
    QLabel* lineaSitio_ = nullptr;
    std::array<CeldaClic*, kCeldas> celdasMaquina_{};
    std::array<CeldaClic*, kCeldas> celdasJugador_{};
    std::array<QLabel*, 4 * kLado> digitos_{};  // above and beside each grid
    QWidget* barraDeEstado_ = nullptr;          // holds lblEstado and lblMensajes
    Anuncio* anuncio_ = nullptr;
    Lector lector_;            // the words of what the window tells
    bool trasCuadro_ = false;  // a message box closed in this turn of the event loop

    QAction* mnuReiniciar_ = nullptr;
    QAction* mnuSalir_ = nullptr;
    QAction* mnuAyuda_ = nullptr;
    QAction* mnuEvolucion_ = nullptr;
    QAction* mnuAcerca_ = nullptr;
    QAction* mnuCheats_ = nullptr;

    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;

    // Last, so that it is destroyed first, while the controls still exist.
    std::unique_ptr<OperacionesDelJuego> juego_;
};

}  // namespace olvenca::ui

// Playing without a mouse. F6 and Shift+F6 take the keyboard focus into the
// right-hand grid, then the left-hand one, then back to the control it came
// from; the grids stay out of the Tab chain. Inside a grid the arrows, Home,
// End, Page Up and Page Down move its current cell, and Space or Enter does
// what a click on that cell does. The real focus sits on the cell's own
// widget, so the cell draws its focus frame and assistive technology hears
// the cell by its name.
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "engine/Tablero.h"
#include "engine/Vista.h"

namespace olvenca::ui {

class CeldaClic;

// Whether the key does what a click on the cell with the focus does: Space
// or Enter, with no modifier but the keypad's.
bool ClicDeTeclado(const QKeyEvent& tecla);

// Whether a key press is a held key's repeat. Qt tells one by the press that
// follows its release at once; on a busy machine that press may not have
// arrived yet, and the repeat then comes as a new press. A repeat's release
// and press carry the same time, which a player's two presses never do.
class Repeticiones final : public QObject {
  public:
    // Watches every key of the application.
    Repeticiones();
    bool Repetida(const QKeyEvent& tecla) const;
    // Whether the last key that could be a shortcut was a repeat.
    bool AtajoRepetido() const { return atajoRepetido_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    int soltada_ = 0;
    quint64 horaSoltada_ = 0;
    bool atajoRepetido_ = false;
};

class NavegacionGrillas final : public QObject {
    Q_OBJECT
  public:
    using Celdas = std::array<CeldaClic*, kCeldas>;

    // Sets up the keys on ventana, which holds both grids. @pre the cells
    // live as long as this object.
    NavegacionGrillas(QWidget& ventana, const Celdas& maquina, const Celdas& jugador);

    // The current cell of that grid, 0..99; each grid keeps its own.
    int Actual(Grilla grilla) const { return actual_[Indice(grilla)]; }

    // What a key that the grids do not move or act with does on a cell (held
    // down, once); true when it meant something. Such a key goes nowhere else.
    using Lectura = std::function<bool(Grilla grilla, int indice, const QKeyEvent& tecla)>;
    void AlLeer(Lectura lectura) { lectura_ = std::move(lectura); }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct Lugar {
        Grilla grilla;
        int indice;
    };
    static int Indice(Grilla grilla) { return grilla == Grilla::Maquina ? 0 : 1; }
    const Celdas& De(Grilla grilla) const {
        return grilla == Grilla::Maquina ? maquina_ : jugador_;
    }
    bool Buscar(const QObject* objeto, Lugar& lugar) const;

    void Ciclar(bool adelante);
    void Entrar(Grilla grilla);
    void Volver();
    bool Tecla(const Lugar& lugar, const QKeyEvent& tecla);

    QWidget& ventana_;
    Celdas maquina_;
    Celdas jugador_;
    std::array<int, 2> actual_{0, 0};
    // The control that had the focus when F6 entered the grids.
    QPointer<QWidget> origen_;
    Lectura lectura_;
    Repeticiones repeticiones_;
};

}  // namespace olvenca::ui

// The one place where the window's events meet the game's rules of delivery:
// which events run and which are skipped, the program's message boxes, event
// pumping and the end of the program. The program makes one and hands it to
// whatever needs the window services.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "runtime/Plataforma.h"

namespace olvenca::ui {

class Despacho final : public ServiciosDeVentanas {
  public:
    // finBucle ends the main event loop; by default QCoreApplication::exit(0).
    // It leaves Qt's loops unusable for the rest of the process, which is
    // what the program wants and a test does not.
    explicit Despacho(std::function<void()> finBucle = {});

    // A click, menu command or key of the user: runs, also inside the event
    // pumping of a search, unless the program has ended.
    void Usuario(const std::function<void()>& accion);

    // A timer tick. Qt keeps timers ticking inside a box's event loop and
    // inside processEvents, so a tick that comes while a box of the program is
    // open or while an operation is running is skipped: an operation never
    // starts inside another because of a tick. The timer ticks again one
    // interval later.
    void Reloj(const std::function<void()>& accion);

    // True from FinPrograma on.
    bool Terminado() const { return terminado_; }
    bool CuadroAbierto() const { return cuadrosAbiertos_ > 0; }
    // The actions of the user and the ticks run so far; skipped ones don't count.
    long Ejecutadas() const { return ejecutadas_; }

    // Runs the pending events; does nothing once the program has ended.
    void ProcesarEventos() override;

    // A modal box with one OK button ("Aceptar"), modal to the whole program. Returns at
    // once when the program has ended, or when it ends while the box is open.
    void CuadroMensaje(std::string_view texto, EstiloMensaje estilo,
                       std::string_view titulo) override;

    // Ends the program at once. Every top-level window is hidden (which also
    // ends the loop of an open box) without running any closing event, and the
    // main event loop is told to quit. The operation that called it returns
    // into a program that runs nothing more: no event of the user or of a
    // timer runs, no box opens and no events are pumped, so the stack unwinds
    // to main(), which returns 0 and destroys the windows in order. Chosen over
    // std::exit and _Exit, which would skip those destructors and the leak
    // checks of the sanitizers.
    void FinPrograma() override;

  private:
    void Ejecutar(const std::function<void()>& accion);

    std::function<void()> finBucle_;
    QPointer<QWidget> focoAntesDelCuadro_;
    int cuadrosAbiertos_ = 0;
    int operacionesEnCurso_ = 0;
    long ejecutadas_ = 0;
    bool terminado_ = false;
};

}  // namespace olvenca::ui

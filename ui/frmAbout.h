// The About window: title, version, a thank-you note, and a button that starts
// the system-information tool. It is not modal, there is at most one, and
// each opening loads it afresh.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "sistema/SysInfo.h"

namespace olvenca::ui {

class Despacho;

class frmAbout final : public QDialog {
    Q_OBJECT
  public:
    // Loads the window at its fixed place on the screen of `dueno`, which owns
    // it: an owned window has no taskbar entry of its own and goes with its
    // owner. `sysInfo` is what "System Info..." runs. Closing the window
    // destroys it.
    frmAbout(QWidget* dueno, std::function<void()> sysInfo);

  private:
    std::function<void()> sysInfo_;
};

// The one About window of a game window.
class Acerca final {
  public:
    // @pre dueno and despacho outlive this object. `entorno` is where "System
    // Info..." looks for the tool and how it starts it; the platform's own by
    // default. It says it can't through `despacho`, titled with the program's title.
    Acerca(QWidget& dueno, Despacho& despacho, sistema::EntornoSysInfo entorno = {});

    // Opens a freshly loaded window, or brings the open one to the front.
    void Mostrar();

    // The window while it is open, else nullptr.
    frmAbout* Abierta() const;

  private:
    QWidget& dueno_;
    Despacho& despacho_;
    sistema::EntornoSysInfo entorno_;
    QPointer<frmAbout> abierta_;
};

}  // namespace olvenca::ui

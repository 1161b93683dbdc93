// What assistive technology reads of the program's own classes: one factory
// of accessible interfaces for the grid cells, the announcement and the status
// bar with its lines; the rule that a window tells nothing before it shows;
// and what a screen reader is not told of the window system's events: the
// window a box gives the keyboard back to, and the keys a window keeps.
#pragma once

#include <optional>

class QAccessibleEvent;
class QString;
class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace olvenca::ui {

// Installs the factory and the rule, once; each of the classes above calls it
// before its first object has an accessible interface, which Qt keeps.
void InstalarAccesibles();

// Whether the rule drops the event: it comes from a window that has not shown
// (or no longer shows) and does not say that something hid or went away.
bool AntesDeMostrarse(const QAccessibleEvent& evento);

// What a message box is named for assistive technology: its title, then its
// text ("Ayuda 1/6. El juego consiste en: ...", "La máquina dice: Te dí").
QString NombreDeCuadro(const QString& titulo, const QString& texto);

// A window whose keys a screen reader need not hear at some moments: Orca
// cuts what it is saying at every key it hears, and speaks the key's name.
class TeclasCalladas {
  public:
    // Whether the key, with the keyboard in this window, goes unheard.
    virtual bool Callada(const QKeyEvent& tecla) const = 0;

  protected:
    TeclasCalladas() = default;
    TeclasCalladas(const TeclasCalladas&) = default;
    TeclasCalladas& operator=(const TeclasCalladas&) = default;
    ~TeclasCalladas() = default;
};

// Where a box of the program is.
enum class Cuadro { Abierto, Cerrado };

// The window that a box gives the keyboard back to: becoming active again
// while the box is open, as it closes, and in the second after it closed
// (called with each), it is not told. A screen reader would say the window's name
// before the control with the focus, in front of what the game says next,
// and the player never left the window.
void CallarVuelta(QWidget& ventana, Cuadro cuadro);

// Whether the rule drops the event: the activation of a window CallarVuelta
// named, in its time.
bool VueltaCallada(const QAccessibleEvent& evento);

// Delivers an event of the window system that a screen reader is not to hear
// as a copy of the program's own, which Qt does not pass on to it: the
// activation CallarVuelta named, and a key that the window with the keyboard
// keeps (TeclasCalladas). Returns what delivering it returned; nothing for
// any other event, which goes its usual way. From QApplication::notify, since
// Qt passes the window system's events on before any event filter of the
// program could see them.
std::optional<bool> EntregarSinOir(QObject* receptor, QEvent* evento);

// The property of a label that makes it a line of the status bar: the
// description assistive technology reads beside its text.
inline constexpr char kDescripcionDeLinea[] = "olvenca_descripcion";

}  // namespace olvenca::ui

// What assistive technology reads of the program's own classes: one factory
// of accessible interfaces for the grid cells, the announcement and the status
// bar with its lines, and the rule that a window tells nothing before it shows.
#pragma once

class QAccessibleEvent;

namespace olvenca::ui {

// Installs the factory and the rule, once; each of the classes above calls it
// before its first object has an accessible interface, which Qt keeps.
void InstalarAccesibles();

// Whether the rule drops the event: it comes from a window that has not shown
// (or no longer shows) and does not say that something hid or went away.
bool AntesDeMostrarse(const QAccessibleEvent& evento);

// The property of a label that makes it a line of the status bar: the
// description assistive technology reads beside its text.
inline constexpr char kDescripcionDeLinea[] = "olvenca_descripcion";

}  // namespace olvenca::ui

// The windows' fonts: how one is made, and the faces each asks for, each face
// followed by the substitutes this program installs with it (Liberation,
// metric-compatible with Arial; Comic Neue), so a desktop without the face
// still shows the layout as designed.
#pragma once

#include <QFont>
#include <QStringList>

namespace olvenca::ui {

// A font size in points as pixels at 96 dpi (a point is 1/72 inch). Fonts are
// set in pixels so that they keep their size against the controls whatever
// logical dpi the desktop reports.
constexpr int PixelesDeFuente(double puntos) {
    return static_cast<int>(puntos * 96.0 / 72.0 + 0.5);
}

// A font of the given faces (the first one present wins), size and style.
QFont Fuente(const QStringList& familias, double puntos, bool negrita = false,
             bool cursiva = false);

namespace fuentes {

// The toolkit's default dialog font of the windows: cells, check boxes,
// option buttons, buttons and text box.
inline const QStringList kDialogo{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
inline constexpr double kPuntosDialogo = 8.25;

inline const QStringList kTahoma{"Tahoma", "Liberation Sans", "DejaVu Sans"};
inline const QStringList kArial{"Arial", "Liberation Sans", "DejaVu Sans"};
inline const QStringList kComicSans{"Comic Sans MS", "Comic Neue", "DejaVu Sans"};
// "Technical" is a narrow italic face; the narrow Liberation keeps "Mis barcos"
// within its label.
inline const QStringList kTechnical{"Technical", "Liberation Sans Narrow", "DejaVu Sans"};

}  // namespace fuentes

}  // namespace olvenca::ui

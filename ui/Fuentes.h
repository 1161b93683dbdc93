// The faces the windows ask for, each followed by the substitutes this
// program installs with it (Liberation, metric-compatible with Arial; Comic
// Neue), so a desktop without the face still shows the layout as designed.
#pragma once

#include <QStringList>

namespace olvenca::ui::fuentes {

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

}  // namespace olvenca::ui::fuentes

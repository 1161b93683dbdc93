// The pictures of the windows, kept as resources in the program.
#pragma once

#include <QIcon>

namespace olvenca::ui {

namespace recursos {
inline constexpr const char* kTitulo = ":/olvenca/titulo.png";  // Form1's Picture1, 239 x 140
inline constexpr const char* kBarcos = ":/olvenca/barcos.png";  // Form1's Image1, 637 x 103
inline constexpr const char* kIcono16 = ":/olvenca/icono16.png";
inline constexpr const char* kIcono32 = ":/olvenca/icono32.png";
inline constexpr const char* kNube = ":/olvenca/nube.png";  // the splash's imgLogo, 32 x 32
inline constexpr const char* kVelero =
    ":/olvenca/velero.png";  // the About window's picIcon, 32 x 32
}  // namespace recursos

// The magnet of Form1 and the About window, at 32 x 32 and 16 x 16.
QIcon IconoDelPrograma();

}  // namespace olvenca::ui

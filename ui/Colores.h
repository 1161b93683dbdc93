// The platform colour values of the windows: 0x00BBGGRR for a plain colour;
// with the high bit set, a system colour whose index is in the low byte, shown
// in the desktop's current colour for that index.
#pragma once

#include <QColor>
#include <cstdint>

namespace olvenca::ui {

namespace colores {
inline constexpr std::uint32_t kAzul = 0x00FF0000;
inline constexpr std::uint32_t kRojo = 0x000000FF;
inline constexpr std::uint32_t kBlanco = 0x00FFFFFF;
inline constexpr std::uint32_t kNegro = 0x00000000;
inline constexpr std::uint32_t kGris = 0x00808080;
inline constexpr std::uint32_t kAmarilloClaro = 0x0080FFFF;
inline constexpr std::uint32_t kNaranjaClaro = 0x0080C0FF;
inline constexpr std::uint32_t kGrisClaro = 0x00E0E0E0;
inline constexpr std::uint32_t kRojoOscuro = 0x000000C0;
inline constexpr std::uint32_t kMenu = 0x80000004;
inline constexpr std::uint32_t kTextoVentana = 0x80000008;
inline constexpr std::uint32_t kTextoResaltado = 0x8000000E;
inline constexpr std::uint32_t kCaraBoton = 0x8000000F;
inline constexpr std::uint32_t kTextoBoton = 0x80000012;
}  // namespace colores

// The colour a value stands for; a system colour is read from the
// application's palette at the time of the call.
QColor ColorDePlataforma(std::uint32_t valor);

}  // namespace olvenca::ui

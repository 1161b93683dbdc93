// Rounding and the conversions between numbers and texts that the game relies on.
#pragma once

#include <string>
#include <string_view>

namespace olvenca {

// x rounded to the nearest integer, an exact half to the even neighbour:
// 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2.
// @pre x lies well within the range of int (the game passes 0..9 and small offsets).
int Redondear(double x);

// The number written at the start of the text after any leading blanks: an
// optional sign, digits and an optional fractional part; 0 when no digit stands
// there. " 3" and "3" give 3; "H 3", "." and "" give 0. Never reads an exponent
// and never depends on the locale.
double ValorNumerico(std::string_view texto);

// n in decimal with one leading blank when n is not negative: " 3", "-3".
std::string TextoConEspacio(int n);

// n in decimal with no blank: "3", "-3".
std::string TextoSinEspacio(int n);

}  // namespace olvenca

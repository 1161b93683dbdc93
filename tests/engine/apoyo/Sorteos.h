// The random values that make the engine's draws land where a test wants them.
#pragma once

#include <array>
#include <vector>

namespace olvenca::prueba {

// A value x with Redondear(9 * x) = v, for v 0..9. 9/9 would be 1.0, which the
// sequence never gives, so 9 comes from 0.99 (8.91 rounds to 9).
inline double Sorteo9(int v) {
    return v == 9 ? 0.99 : v / 9.0;
}

// The computer's orientation draw: Redondear(x) = 1 is horizontal.
inline constexpr double kHorizontal = 0.9;
inline constexpr double kVertical = 0.1;

// A hunting offset d (-1, 0, +1) from Redondear(2 * x) - 1.
inline double SorteoCaza(int d) {
    return d < 0 ? 0.0 : d == 0 ? 0.5 : 0.9;
}

struct BarcoMaquina {
    int fila;
    int columna;
    bool horizontal;
};
// The computer's ships in the order they are placed: sizes 5, 4, 3, 2, 1.
using FlotaMaquina = std::array<BarcoMaquina, 5>;

// One attempt per ship: each must be legal where it stands.
inline std::vector<double> SorteosFlota(const FlotaMaquina& flota) {
    std::vector<double> valores;
    for (const BarcoMaquina& barco : flota) {
        valores.insert(valores.end(), {Sorteo9(barco.fila), Sorteo9(barco.columna),
                                       barco.horizontal ? kHorizontal : kVertical});
    }
    return valores;
}

// A target drawn as at the normal level.
inline std::vector<double> SorteosTiro(int fila, int columna) {
    return {Sorteo9(fila), Sorteo9(columna)};
}

// The computer's usual fleet:
//   5 horizontal at (0,0): cells 0..4, " 5"
//   4 vertical at (2,0): cells 20, 30, 40, 50, "4"
//   3 horizontal at (9,7): cells 97, 98, 99, " 3"
//   2 vertical at (4,9): cells 49, 59, "2"
//   1 horizontal at (7,4): cell 74, " 1"
inline constexpr FlotaMaquina kFlotaMaquina{{
    {0, 0, true},
    {2, 0, false},
    {9, 7, true},
    {4, 9, false},
    {7, 4, true},
}};
inline constexpr std::array<int, 15> kCeldasFlotaMaquina{0,  1,  2,  3,  4,  20, 30, 40,
                                                         50, 97, 98, 99, 49, 59, 74};
inline constexpr int kAguaMaquina = 15;  // a water cell of the computer's fleet

// The player's usual fleet, placed horizontally in the sizes the engine picks
// (1, 2, 3, 4, 5) at these first cells:
//   1 at 9; 2 at 0, 1; 3 at 20..22; 4 at 40..43; 5 at 95..99.
inline constexpr std::array<int, 5> kInicioFlotaJugador{9, 0, 20, 40, 95};
inline constexpr std::array<int, 15> kCeldasFlotaJugador{9,  0,  1,  20, 21, 22, 40, 41,
                                                         42, 43, 95, 96, 97, 98, 99};

inline std::vector<int> AguaJugador() {
    std::vector<int> agua;
    for (int i = 0; i < 100; ++i) {
        bool barco = false;
        for (int celda : kCeldasFlotaJugador) {
            barco = barco || celda == i;
        }
        if (!barco) {
            agua.push_back(i);
        }
    }
    return agua;
}

}  // namespace olvenca::prueba

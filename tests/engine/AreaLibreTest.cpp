#include "engine/AreaLibre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/Mesa.h"
#include "engine/Tablero.h"

namespace olvenca {
namespace {

// Ten lines of ten characters: '.' is water, any other character a ship cell
// holding that character as its text.
Tablero Dibujar(const std::vector<std::string>& lineas) {
    Tablero tablero;
    for (int f = 0; f < static_cast<int>(lineas.size()); ++f) {
        for (int c = 0; c < static_cast<int>(lineas[static_cast<std::size_t>(f)].size()); ++c) {
            const char letra = lineas[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)];
            if (letra != '.') {
                tablero.Poner(f, c, std::string(1, letra));
            }
        }
    }
    return tablero;
}

const std::vector<std::string> kVacio(10, "..........");

struct Caso {
    const char* nombre;
    std::vector<std::string> tablero;
    int tamano;
    int fila;
    int columna;
    bool horizontal;
    bool libre;
};

TEST(AreaLibre, AnswersWhetherTheShipAndTheRingAroundItAreClear) {
    const std::vector<std::string> celda22{
        "..........", "..........", "..3.......", "..........", "..........",
        "..........", "..........", "..........", "..........", "..........",
    };
    const std::vector<std::string> celda43{
        "..........", "..........", "..........", "..........", "...4......",
        "..........", "..........", "..........", "..........", "..........",
    };
    const std::vector<std::string> celda00{
        "1.........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", "..........", "..........",
    };
    const Caso casos[] = {
        {"H5 at 0,0 on an empty board", kVacio, 5, 0, 0, true, true},
        {"V5 at 5,9 on an empty board", kVacio, 5, 5, 9, false, true},
        {"H1 at 9,9 on an empty board", kVacio, 1, 9, 9, true, true},
        {"V1 at 9,9 on an empty board", kVacio, 1, 9, 9, false, true},
        {"H5 at 9,5 on an empty board", kVacio, 5, 9, 5, true, true},
        {"corner contact H", celda22, 1, 3, 3, true, false},
        {"corner contact V", celda22, 1, 3, 3, false, false},
        {"corner contact above left", celda22, 1, 1, 1, true, false},
        {"H over the ship itself", celda22, 3, 2, 0, true, false},
        {"V ending beside the corner", celda22, 2, 0, 3, false, false},
        {"V with one free row", celda22, 2, 4, 2, false, true},
        {"side contact H2 at 4,4", celda43, 2, 4, 4, true, false},
        {"H3 at 4,0 reaches column 3", celda43, 3, 4, 0, true, false},
        {"H2 at 4,0 keeps column 2 free", celda43, 2, 4, 0, true, true},
        {"V below touching", celda43, 3, 5, 3, false, false},
        {"V below with a free row", celda43, 3, 6, 3, false, true},
        {"V5 in the next-but-one column", celda43, 5, 0, 5, false, true},
        {"one free column is enough", celda00, 1, 0, 2, true, true},
        {"side by side in row 0", celda00, 1, 0, 1, true, false},
        {"diagonal below", celda00, 1, 1, 1, false, false},
    };
    for (const Caso& caso : casos) {
        const Tablero tablero = Dibujar(caso.tablero);
        const auto tamano = static_cast<std::int16_t>(caso.tamano);
        const auto fila = static_cast<std::uint8_t>(caso.fila);
        const auto columna = static_cast<std::uint8_t>(caso.columna);
        const bool libre = caso.horizontal ? AreaLibreHorizontal(tablero, tamano, fila, columna)
                                           : AreaLibreVertical(tablero, tamano, fila, columna);
        EXPECT_EQ(libre, caso.libre) << caso.nombre;
        EXPECT_EQ(prueba::Filas(tablero), prueba::Filas(Dibujar(caso.tablero)))
            << caso.nombre << ": the test changed the board";
    }
}

TEST(AreaLibre, AnyTextBlocksAlike) {
    for (const std::string texto : {" 3", "3", "H", "."}) {
        Tablero tablero;
        tablero.Poner(5, 5, texto);
        EXPECT_FALSE(AreaLibreHorizontal(tablero, 1, 5, 4)) << '"' << texto << '"';
        EXPECT_FALSE(AreaLibreVertical(tablero, 1, 4, 5)) << '"' << texto << '"';
        EXPECT_TRUE(AreaLibreHorizontal(tablero, 1, 5, 7)) << '"' << texto << '"';
    }
}

TEST(AreaLibre, EveryShipThatFitsIsAcceptedOnAnEmptyBoard) {
    const Tablero tablero;
    for (std::int16_t tamano = 1; tamano <= 5; ++tamano) {
        for (int f = 0; f < 10; ++f) {
            for (int c = 0; c + tamano - 1 <= 9; ++c) {
                EXPECT_TRUE(AreaLibreHorizontal(tablero, tamano, static_cast<std::uint8_t>(f),
                                                static_cast<std::uint8_t>(c)));
                EXPECT_TRUE(AreaLibreVertical(tablero, tamano, static_cast<std::uint8_t>(c),
                                              static_cast<std::uint8_t>(f)));
            }
        }
    }
}

TEST(Tablero, TheRingAndBeyondReadAsWaterAndCantBeWritten) {
    Tablero tablero;
    for (const auto& [f, c] : {std::pair{-1, 0},
                               {10, 5},
                               {3, -1},
                               {3, 10},
                               {-1, -1},
                               {10, 10},
                               {-2, 0},
                               {0, 11},
                               {100, -100}}) {
        tablero.Poner(f, c, "5");
        EXPECT_EQ(tablero.Leer(f, c), "") << f << "," << c;
    }
    EXPECT_TRUE(prueba::Vacio(tablero));

    tablero.Poner(0, 0, " 1");
    tablero.Poner(9, 9, "1");
    EXPECT_EQ(tablero.Leer(0, 0), " 1");
    EXPECT_EQ(tablero.Leer(9, 9), "1");
    tablero.Vaciar();
    EXPECT_TRUE(prueba::Vacio(tablero));
}

}  // namespace
}  // namespace olvenca

#include <gtest/gtest.h>

#include <vector>

#include "apoyo/Mesa.h"

namespace olvenca::prueba {
namespace {

class Disparo : public Mesa {
  protected:
    void SetUp() override { EmpezarAJugar(); }

    void DevolverTurno() { TurnoMaquinaAlAgua(); }
};

const std::string kLeDiste = Avisar("Le diste a mi barco", 0, "La maquina te habla");
const std::string kHundiste = Avisar("y encima lo hundiste", 0, "La máquina te habla");

TEST_F(Disparo, AMissMarksTheCellBlueAndHandsTheTurnOver) {
    partida.Disparar(37);

    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Tu tiro fue: 3,7"),
                                   Celda(Grilla::Maquina, 37, ".", ColorCelda::Azul),
                                   PonerReloj(Reloj::Timer2, true),
                               }));
    EXPECT_EQ(E().turno, 0);
    EXPECT_EQ(E().aciertosJugador, 0);
    ExpectCopiaIgualAPantalla();
}

TEST_F(Disparo, TheMessageNamesRowAndColumnFromZero) {
    for (const auto& [indice, texto] : {std::pair{0, "Tu tiro fue: 0,0"},
                                        {9, "Tu tiro fue: 0,9"},
                                        {90, "Tu tiro fue: 9,0"},
                                        {99, "Tu tiro fue: 9,9"}}) {
        partida.Disparar(indice);
        EXPECT_EQ(E().textoMensajes, texto);
        DevolverTurno();
    }
}

TEST_F(Disparo, AHitOpensItsBoxBeforeTheCellTurnsRed) {
    vista.alAvisar = [&](const std::string&) {
        EXPECT_EQ(vista.Ve().mensaje, "Tu tiro fue: 0,2");
        EXPECT_EQ(vista.Ve().maquina[2], (olvenca::Celda{"", ColorCelda::Inicial}));
        EXPECT_EQ(E().turno, 7);
    };
    partida.Disparar(2);

    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Tu tiro fue: 0,2"),
                                   kLeDiste,
                                   Celda(Grilla::Maquina, 2, "X", ColorCelda::Rojo),
                                   PonerReloj(Reloj::Timer2, true),
                               }));
    EXPECT_EQ(E().aciertosJugador, 1);
    EXPECT_EQ(E().golpesEnMaquina[5 - 2], 1);
    EXPECT_EQ(E().tableroMaquina.Leer(0, 2), "");  // the hit empties the board cell
    EXPECT_EQ(E().turno, 0);
}

TEST_F(Disparo, ASunkShipsBoxComesAfterTheCellTurnedRed) {
    // The ship of size 2 stands at 49 and 59; the one of size 1 at 74.
    partida.Disparar(49);
    DevolverTurno();
    vista.Olvidar();
    vista.alAvisar = [&](const std::string& texto) {
        if (texto == "y encima lo hundiste") {
            EXPECT_EQ(vista.Ve().maquina[59], (olvenca::Celda{"X", ColorCelda::Rojo}));
            EXPECT_EQ(E().aciertosJugador, 2);
        }
    };
    partida.Disparar(59);
    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Tu tiro fue: 5,9"),
                                   kLeDiste,
                                   Celda(Grilla::Maquina, 59, "X", ColorCelda::Rojo),
                                   kHundiste,
                                   PonerReloj(Reloj::Timer2, true),
                               }));
    EXPECT_EQ(E().golpesEnMaquina[2 - 2], 2);
    vista.alAvisar = nullptr;

    DevolverTurno();
    vista.Olvidar();
    partida.Disparar(74);  // size 1 sinks at once
    EXPECT_EQ(vista.Efectos(), (std::vector<std::string>{
                                   Mensaje("Tu tiro fue: 7,4"),
                                   kLeDiste,
                                   Celda(Grilla::Maquina, 74, "X", ColorCelda::Rojo),
                                   kHundiste,
                                   PonerReloj(Reloj::Timer2, true),
                               }));
}

TEST_F(Disparo, WithSizesShownAHitShowsTheBoardTextAsItStood) {
    MarcarCasilla(Casilla::VerTamanos, true);
    for (const auto& [indice, texto] : {std::pair{3, " 5"}, {30, "4"}, {98, " 3"}, {49, "2"}}) {
        partida.Disparar(indice);
        EXPECT_EQ(E().grillaMaquina[static_cast<std::size_t>(indice)],
                  (olvenca::Celda{texto, ColorCelda::Rojo}));
        DevolverTurno();
    }
}

TEST_F(Disparo, ACellFiredAtBeforeIsANewMiss) {
    partida.Disparar(37);
    DevolverTurno();
    partida.Disparar(0);
    DevolverTurno();
    for (int indice : {37, 0}) {
        vista.Olvidar();
        partida.Disparar(indice);
        EXPECT_EQ(E().grillaMaquina[static_cast<std::size_t>(indice)],
                  (olvenca::Celda{".", ColorCelda::Azul}));
        EXPECT_EQ(E().aciertosJugador, 1);
        EXPECT_EQ(E().turno, 0);
        EXPECT_TRUE(E().relojActivo[1]);
        DevolverTurno();
    }
}

TEST_F(Disparo, AClickOutsideThePlayersTurnIsNoShot) {
    partida.Disparar(37);
    for (int paso = 0; paso < 4; ++paso) {
        vista.Olvidar();
        partida.Disparar(2);
        EXPECT_EQ(vista.Todo(), std::vector<std::string>{}) << "after tick " << paso;
        EXPECT_EQ(E().tableroMaquina.Leer(0, 2), " 5");
        if (paso == 0) {
            azar.Agregar(SorteosTiro(5, 5));
        }
        partida.TurnoMaquina();
    }
    EXPECT_EQ(E().turno, 7);
}

// Without the bounds check such an index is read and written outside the grid and the board.
TEST_F(Disparo, AnIndexOutsideTheGridChangesNothing) {
    for (int indice : {-1, 100, -32768, 32767}) {
        partida.Disparar(indice);
    }
    EXPECT_EQ(vista.Todo(), std::vector<std::string>{});
    EXPECT_EQ(E().turno, 7);
    EXPECT_FALSE(E().relojActivo[1]);
}

}  // namespace
}  // namespace olvenca::prueba

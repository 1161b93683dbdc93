/*
 * Covers the cheat menu and the password box that uncovers the computer's fleet. MostrarMenuTrucos
 * and PedirClave only show their controls; RevelarFlota then reads the text from the view and acts
 * on an exact match. A reveal changes what the left grid shows but not the board, the turn or the
 * timers, so play goes on as before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "apoyo/Mesa.h"

namespace olvenca::prueba {
namespace {

class Trucos : public Mesa {
  protected:
    void SetUp() override { partida.Cargar(); }

    // Types the text and clears the log, so that what follows holds only the calls made by
    // RevelarFlota.
    void Revelar(const std::string& clave) {
        vista.clave = clave;
        vista.Olvidar();
        partida.RevelarFlota();
    }
};

TEST_F(Trucos, TheMenuAndTheBoxAppearOnRequest) {
    vista.Olvidar();
    partida.MostrarMenuTrucos();
    partida.PedirClave();
    EXPECT_EQ(vista.Todo(), (std::vector<std::string>{MenuTrucos(true), Clave(true)}));
    partida.Reiniciar();
    EXPECT_TRUE(vista.Ve().menuTrucos);  // a new game does not hide the menu
}

TEST_F(Trucos, AnyOtherTextChangesNothing) {
    PonerFlotaJugador();
    PonerFlotaMaquina();
    partida.PedirClave();
    for (const std::string clave : {"Go fish", " go fish", "go fish ", "", "gofish", "go  fish"}) {
        Revelar(clave);
        // Reading the text is the only call made: case, outer spaces and the number of inner
        // spaces all count.
        EXPECT_EQ(vista.Todo(), std::vector<std::string>{kLeerClave}) << '"' << clave << '"';
    }
    EXPECT_TRUE(vista.Ve().clave);
}

TEST_F(Trucos, DuringPlacementNoCellChangesButTheBoxCloses) {
    partida.PedirClave();
    Revelar("go fish");
    EXPECT_EQ(vista.Efectos(), std::vector<std::string>{Clave(false)});
    EXPECT_FALSE(vista.Ve().clave);
}

TEST_F(Trucos, ShowsTheShipsNotHitYetAndLeavesShotsAlone) {
    PonerFlotaJugador();
    PonerFlotaMaquina();
    partida.Disparar(2);  // a hit on the ship of size 5
    TurnoMaquinaAlAgua();
    partida.Disparar(37);  // a miss
    TurnoMaquinaAlAgua();
    // A copy of the state, to compare with after the reveal.
    const EstadoPartida antes = E();

    partida.PedirClave();
    Revelar("go fish");

    std::vector<std::string> esperado;
    // The 15 fleet cells except 2, which was hit, in index order. Cell 49, for example, is read
    // from row 4, column 9.
    for (int i : {0, 1, 3, 4, 20, 30, 40, 49, 50, 59, 74, 97, 98, 99}) {
        esperado.push_back(Celda(Grilla::Maquina, i, E().tableroMaquina.Leer(i / 10, i % 10),
                                 ColorCelda::Inicial));
    }
    esperado.push_back(Clave(false));
    EXPECT_EQ(vista.Efectos(), esperado);
    EXPECT_EQ(E().grillaMaquina[0].texto, " 5");
    EXPECT_EQ(E().grillaMaquina[20].texto, "4");
    EXPECT_EQ(E().grillaMaquina[2], (olvenca::Celda{"X", ColorCelda::Rojo}));
    EXPECT_EQ(E().grillaMaquina[37], (olvenca::Celda{".", ColorCelda::Azul}));
    EXPECT_EQ(Filas(E().tableroMaquina), Filas(antes.tableroMaquina));
    EXPECT_EQ(E().turno, antes.turno);
    EXPECT_EQ(E().relojActivo, antes.relojActivo);
    ExpectCopiaIgualAPantalla();

    // A revealed cell is fired at as usual; a second reveal keeps the shot marks.
    partida.Disparar(20);
    TurnoMaquinaAlAgua();
    partida.PedirClave();
    Revelar("go fish");
    // No cell is drawn again: the ships not hit already show their size, and cells 2 and 20 keep
    // their "X".
    EXPECT_EQ(vista.Efectos(), std::vector<std::string>{Clave(false)});
    EXPECT_EQ(E().grillaMaquina[20], (olvenca::Celda{"X", ColorCelda::Rojo}));

    partida.Reiniciar();
    EXPECT_EQ(E().grillaMaquina[0], (olvenca::Celda{"", ColorCelda::Menu}));
}

}  // namespace
}  // namespace olvenca::prueba

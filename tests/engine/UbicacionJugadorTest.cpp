#include <gtest/gtest.h>

#include <vector>

#include "apoyo/Mesa.h"

namespace olvenca::prueba {
namespace {

class UbicacionJugador : public Mesa {
  protected:
    void SetUp() override {
        partida.Cargar();
        vista.Olvidar();
    }

    // Size s by hand, then a click on indice with the orientation given.
    void Ubicar(int s, int indice, bool horizontal) {
        ElegirTamano(s);
        MarcarCasilla(Casilla::Horizontal, horizontal);
        partida.UbicarBarco(indice);
    }

    // A spot where a ship of size s never touches the others: rows 0, 2, .., 8.
    static int Lugar(int s) { return (s - 1) * 20; }
};

const std::string kNoEntra = Avisar("El barco no entra", 16, "Olvenca");
const std::string kMalUbicado =
    Avisar("Barco mal ubicado: se toca con otros o están muy cerca", 16, "Olvenca");

TEST_F(UbicacionJugador, AShipThatFitsIsPlacedWithTheBlankInBothOrientations) {
    struct Caso {
        int tamano;
        int indice;
        bool horizontal;
        std::vector<int> celdas;
    };
    const Caso casos[] = {
        {5, 5, true, {5, 6, 7, 8, 9}},         // ends in column 9
        {3, 70, false, {70, 80, 90}},          // ends in row 9
        {5, 0, true, {0, 1, 2, 3, 4}},         // top-left corner
        {5, 59, false, {59, 69, 79, 89, 99}},  // rows 5..9 of column 9
        {1, 99, true, {99}},                   // only size 1 fits at 99
        {1, 99, false, {99}},
        {1, 90, true, {90}},
        {2, 37, true, {37, 38}},
    };
    for (const Caso& caso : casos) {
        partida.Reiniciar();
        vista.Olvidar();
        Ubicar(caso.tamano, caso.indice, caso.horizontal);

        // The size after a blank, appended: `" " + std::to_string(...)` draws
        // GCC 12's false -Wrestrict at -O2.
        std::string texto(1, ' ');
        texto += std::to_string(caso.tamano);
        std::vector<std::string> esperado;
        for (int i : caso.celdas) {
            esperado.push_back(Celda(Grilla::Jugador, i, texto, ColorCelda::Menu));
        }
        esperado.push_back(Opcion(caso.tamano, false, false));
        esperado.push_back(Opcion(caso.tamano == 2 ? 1 : 2, true, true));
        EXPECT_EQ(vista.Efectos(), esperado) << "size " << caso.tamano << " at " << caso.indice;
        EXPECT_EQ(E().barcosPuestos, 1);
        int ocupadas = 0;
        for (int i = 0; i < kCeldas; ++i) {
            ocupadas += E().tableroJugador.Leer(i / 10, i % 10).empty() ? 0 : 1;
        }
        EXPECT_EQ(ocupadas, caso.tamano);
        for (int i : caso.celdas) {
            EXPECT_EQ(E().tableroJugador.Leer(i / 10, i % 10), texto);
        }
        ExpectCopiaIgualAPantalla();
    }
}

TEST_F(UbicacionJugador, ARefusalShowsItsBoxThenRefreshesAndChangesNothing) {
    struct Caso {
        int tamano;
        int indice;
        bool horizontal;
        std::string aviso;
    };
    const Caso casos[] = {
        {4, 7, true, kNoEntra},                                 // would end in column 10
        {4, 97, true, kNoEntra},     {3, 80, false, kNoEntra},  // would end in row 10
        {2, 99, true, kNoEntra},     {2, 99, false, kNoEntra},
        {2, 32, true, kMalUbicado},   // beside the ship at 34..38
        {1, 23, false, kMalUbicado},  // diagonal to its first cell
        {1, 49, true, kMalUbicado},   // diagonal to its last cell
        {4, 44, true, kMalUbicado},   // below it
        {4, 35, true, kMalUbicado},   // over it
        {2, 14, false, kMalUbicado},  // the last cell 24 is above 34
    };
    for (const Caso& caso : casos) {
        partida.Reiniciar();
        Ubicar(5, 34, true);  // cells 34..38; size 2 chosen next
        const EstadoPartida antes = E();
        vista.Olvidar();

        Ubicar(caso.tamano, caso.indice, caso.horizontal);

        // The orientation is read once, then the box, then nothing but the refresh.
        const auto todo = vista.Todo();
        ASSERT_GE(todo.size(), 2u);
        EXPECT_EQ(todo[0], LeerCasilla(Casilla::Horizontal));
        EXPECT_EQ(todo[1], caso.aviso) << "size " << caso.tamano << " at " << caso.indice;
        for (std::size_t k = 2; k < todo.size(); ++k) {
            EXPECT_EQ(todo[k].rfind("Celda(J,", 0), 0u) << todo[k];
        }
        EXPECT_EQ(vista.Efectos(), std::vector<std::string>{caso.aviso});
        EXPECT_EQ(E().barcosPuestos, antes.barcosPuestos);
        EXPECT_EQ(E().tamanoBarco, caso.tamano);
        EXPECT_EQ(E().opcionHabilitada, antes.opcionHabilitada);
        EXPECT_EQ(Filas(E().tableroJugador), Filas(antes.tableroJugador));
        ExpectCopiaIgualAPantalla();
    }
}

TEST_F(UbicacionJugador, OneFreeCellBetweenShipsIsEnough) {
    Ubicar(3, 34, true);   // cells 34..36
    Ubicar(2, 31, true);   // cells 31, 32: column 33 free
    Ubicar(1, 54, false);  // row 4 free above it
    Ubicar(4, 18, false);  // cells 18..48: column 7 free
    for (const std::string& efecto : vista.Efectos()) {
        EXPECT_EQ(efecto.rfind("Avisar", 0), std::string::npos) << efecto;
    }
    EXPECT_EQ(E().barcosPuestos, 4);
    EXPECT_EQ(E().tableroJugador.Leer(4, 8), " 4");
}

TEST_F(UbicacionJugador, TheNextSizeFollowsTheOrderTable) {
    struct Caso {
        std::vector<int> antes;  // placed first, each chosen by hand
        int tamano;
        int siguiente;  // 0: none
    };
    const Caso casos[] = {
        {{}, 1, 2},        {{}, 2, 1},        {{}, 3, 2},     {{}, 4, 2},
        {{}, 5, 2},        {{2}, 3, 1},       {{2, 1}, 3, 4}, {{2, 3}, 4, 1},
        {{2, 3, 4}, 5, 1}, {{2, 3, 4}, 1, 5}, {{2}, 1, 3},    {{1, 2, 3, 4}, 5, 0},
    };
    for (const Caso& caso : casos) {
        partida.Reiniciar();
        for (int s : caso.antes) {
            Ubicar(s, Lugar(s), true);
        }
        vista.Olvidar();
        Ubicar(caso.tamano, Lugar(caso.tamano), true);

        std::array<bool, 5> elegida{};
        if (caso.siguiente != 0) {
            elegida[static_cast<std::size_t>(caso.siguiente - 1)] = true;
        }
        EXPECT_EQ(E().opcionElegida, elegida) << "placing " << caso.tamano;
        // With none left the size stays that of the last ship.
        EXPECT_EQ(E().tamanoBarco, caso.siguiente != 0 ? caso.siguiente : caso.tamano);
        ExpectCopiaIgualAPantalla();
    }
}

TEST_F(UbicacionJugador, SizesComeInTheOrderTheEngineChooses) {
    struct Caso {
        int primero;  // chosen by hand before the first click
        std::vector<int> orden;
    };
    const Caso casos[] = {{1, {1, 2, 3, 4, 5}}, {3, {3, 2, 1, 4, 5}}, {5, {5, 2, 1, 3, 4}}};
    for (const Caso& caso : casos) {
        partida.Reiniciar();
        ElegirTamano(caso.primero);
        std::vector<int> orden;
        for (int k = 0; k < 5; ++k) {
            orden.push_back(E().tamanoBarco);
            partida.UbicarBarco(Lugar(E().tamanoBarco));
        }
        EXPECT_EQ(orden, caso.orden);
        EXPECT_EQ(E().barcosPuestos, 5);
    }
}

TEST_F(UbicacionJugador, TheFifthShipGivesThePlayerTheTurnInTheSameClick) {
    for (int inicio : {9, 0, 20, 40}) {
        partida.UbicarBarco(inicio);
    }
    EXPECT_EQ(E().turno, 0);
    EXPECT_NE(E().textoEstado, "Tu turno");
    vista.Olvidar();

    partida.UbicarBarco(95);

    const auto efectos = vista.Efectos();
    ASSERT_FALSE(efectos.empty());
    EXPECT_EQ(efectos.back(), Estado("Tu turno"));
    EXPECT_EQ(efectos[efectos.size() - 2], Opcion(5, false, false));
    EXPECT_EQ(E().turno, 7);
    EXPECT_EQ(E().barcosPuestos, 5);
    EXPECT_EQ(E().opcionHabilitada, (std::array<bool, 5>{}));
    EXPECT_EQ(E().opcionElegida, (std::array<bool, 5>{}));

    // From now on a click on the right grid does nothing at all.
    const EstadoPartida antes = E();
    vista.Olvidar();
    partida.UbicarBarco(55);
    EXPECT_EQ(vista.Efectos(), std::vector<std::string>{});
    EXPECT_EQ(Filas(E().tableroJugador), Filas(antes.tableroJugador));
    EXPECT_EQ(E().barcosPuestos, 5);
}

TEST_F(UbicacionJugador, TheIndexNamesRowAndColumn) {
    struct Caso {
        int indice;
        int fila;
        int columna;
    };
    for (const Caso& caso :
         {Caso{0, 0, 0}, Caso{9, 0, 9}, Caso{90, 9, 0}, Caso{99, 9, 9}, Caso{37, 3, 7}}) {
        partida.Reiniciar();
        partida.UbicarBarco(caso.indice);
        EXPECT_EQ(E().tableroJugador.Leer(caso.fila, caso.columna), " 1") << caso.indice;
    }
}

TEST_F(UbicacionJugador, AnIndexOutsideTheGridChangesNothing) {
    for (int indice : {-1, 100, -1000, 5000}) {
        partida.UbicarBarco(indice);
    }
    EXPECT_EQ(vista.Efectos(), std::vector<std::string>{});
    EXPECT_TRUE(Vacio(E().tableroJugador));
    EXPECT_EQ(E().barcosPuestos, 0);
}

}  // namespace
}  // namespace olvenca::prueba

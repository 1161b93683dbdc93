/*
 * Checks the titles, styles and selected texts of the message boxes that the help and history
 * functions open, without showing a window. Each test passes a fresh Grabador as the window
 * services. Its CuadroMensaje appends to three parallel vectors and returns at once, so one index
 * describes the same box in all three.
 */
#include "ui/Ayuda.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Sitio.h"

namespace olvenca::ui {
namespace {

using ::testing::ElementsAre;

struct Grabador final : ServiciosDeVentanas {
    void ProcesarEventos() override {}
    void CuadroMensaje(std::string_view texto, EstiloMensaje estilo,
                       std::string_view titulo) override {
        // The views are copied into strings, so the record doesn't depend on how long the caller's
        // text lives.
        titulos.emplace_back(titulo);
        estilos.push_back(static_cast<int>(estilo));
        textos.emplace_back(texto);
    }
    void FinPrograma() override {}
    std::vector<std::string> titulos;
    std::vector<int> estilos;
    std::vector<std::string> textos;
};

TEST(Ayuda, SixBoxesWithoutIconEndingWithTheSite) {
    Grabador grabador;
    MostrarAyuda(grabador);
    EXPECT_THAT(grabador.titulos, ElementsAre("Ayuda 1/6", "Ayuda 2/6", "Ayuda 3/6", "Ayuda 4/6",
                                              "Ayuda 5/6", "Ayuda 6/6"));
    EXPECT_THAT(grabador.estilos, ElementsAre(0, 0, 0, 0, 0, 0));
    // Index 4 is the box titled "Ayuda 5/6". The missing space after the bracket is part of the
    // expected text.
    EXPECT_NE(grabador.textos[4].find("(dependiendo de lo elegido)y el recuadro"),
              std::string::npos);
    EXPECT_EQ(grabador.textos[5], std::string("Espero que te diviertas. Visita ") + kSitioWeb);
}

TEST(Ayuda, NineHistoryBoxesWithTheInformationIconOnOneToThreeAndNine) {
    Grabador grabador;
    MostrarEvolucion(grabador);
    EXPECT_THAT(grabador.titulos,
                ElementsAre("Versión Inicial 1.0 Fecha 20/07/03", "Versión 1.1 Fecha: 20/07/03",
                            "Versión 1.2 Fecha 25/07/03", "Versión 1.3 Fecha 03/08/03",
                            "Versión 1.4 Fecha 10/08/03", "Versión 1.5 Fecha 11/08/03",
                            "Versión 1.6 Fecha 16/08/03", "Versión 1.7 Fecha 25/08/03",
                            "Visita mi página..."));
    EXPECT_THAT(grabador.estilos, ElementsAre(64, 64, 64, 0, 0, 0, 0, 0, 64));
    // With position 0, rfind can match only at the start, so this is a prefix test on the sixth
    // box, "Versión 1.5"; any other beginning gives npos.
    EXPECT_EQ(grabador.textos[5].rfind("Está versión agrega", 0), 0U);
    EXPECT_EQ(grabador.textos[8],
              std::string("De todas formas, queda mucho por hacer. Para conseguir "
                          "actualizaciones, más juegos, trucos, etc. visita ") +
                  kSitioWeb + " en la sección Juegos. Gracias");
}

}  // namespace
}  // namespace olvenca::ui

// What the game window tells a screen reader beyond its controls: the
// announcements of what happens, the keys that read a row, a column or the two
// lines again, and the summaries they read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <utility>

#include "Apoyo.h"
#include "ui/Anuncio.h"
#include "ui/Resumen.h"

namespace olvenca::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(Resumen, ALineTellsWhatEachCellShowsGroupedAndTheRest) {
    const QString n = QStringLiteral("Sin disparar");
    const QString a = QStringLiteral("Agua, muestra .");
    const QString x = QStringLiteral("Tocado, muestra X");
    const struct {
        std::array<QString, kLado> celdas;
        const char* resumen;
    } casos[] = {
        {{n, n, n, n, n, n, n, n, n, n}, "Fila 3: todo sin disparar"},
        {{n, a, n, n, a, n, x, n, n, n},
         "Fila 3: agua en 1 y 4; tocado en 6; el resto sin disparar"},
        {{x, a, a, a, a, a, a, a, a, x},
         "Fila 3: tocado en 0 y 9; agua en 1, 2, 3, 4, 5, 6, 7 y 8"},
        // What the player's own grid and "Ver tamaño" show: the text, blank-free.
        {{n, QStringLiteral("Sin disparar, muestra 3"), QStringLiteral("Sin disparar, muestra 3"),
          QStringLiteral("Sin disparar, muestra 3"), n, QStringLiteral("Tocado, muestra H 2"),
          QStringLiteral("Tocado, muestra 4"), n, n, n},
         "Fila 3: sin disparar, muestra 3 en 1, 2 y 3; tocado, muestra H 2 en 5; tocado, "
         "muestra 4 en 6; el resto sin disparar"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ResumenDeLinea(QStringLiteral("Fila 3"), caso.celdas).toStdString(),
                  caso.resumen);
    }
}

TEST(Resumen, TheStatusLinesNameEachLineAndSayWhenOneIsEmpty) {
    EXPECT_EQ(
        LineasDeEstado(QStringLiteral("Tu turno"), QStringLiteral("Mi tiro es: 3,7. Le erré")),
        QStringLiteral("Línea de estado: Tu turno. Línea de mensajes: Mi tiro es: 3,7. Le "
                       "erré"));
    EXPECT_EQ(LineasDeEstado({}, QStringLiteral(" ")),
              QStringLiteral("Línea de estado vacía. Línea de mensajes vacía"));
}

class LectorTest : public prueba::VentanaGrabada {
  protected:
    LectorTest() {
        auto* anuncio = form1.findChild<Anuncio*>(QStringLiteral("anuncio"));
        EXPECT_NE(anuncio, nullptr);
        QObject::connect(anuncio, &Anuncio::anunciado,
                         [this](const QString& texto) { anunciados.push_back(texto); });
    }

    // The texts announced since the last call, once the event loop has turned.
    std::vector<QString> Anuncios() {
        QCoreApplication::processEvents();
        return std::exchange(anunciados, {});
    }
    void EnCelda(const char* nombre) {
        form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
        Buscar(nombre)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), Buscar(nombre));
        Anuncios();
    }
    static void Pulsar(Qt::Key tecla) { QTest::keyClick(QApplication::focusWidget(), tecla); }

    std::vector<QString> anunciados;
};

TEST_F(LectorTest, LineChangesOfOneTurnGoOutAsOneSentenceAndTheSameTextNotAgain) {
    form1.PonerEstado("Mi turno");
    form1.PonerMensaje("Mi tiro es: ");
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Mi turno. Mi tiro es:")));
    // A line that changes twice in one turn tells its last text.
    form1.PonerEstado("Mi turno");
    form1.PonerMensaje("Mi tiro es: 3,7");
    form1.PonerMensaje("Mi tiro es: 3,7. Le erré");
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Mi tiro es: 3,7. Le erré.")));
    form1.PonerMensaje("Mi tiro es: 3,7. Le erré");
    form1.PonerMensaje({});  // an empty line says nothing
    EXPECT_THAT(Anuncios(), IsEmpty());
}

TEST_F(LectorTest, WhatLedToABoxIsAnnouncedBeforeTheBoxOpens) {
    prueba::Cerrador cerrador;
    std::vector<QString> alAbrir;
    cerrador.antesDeCerrar = [&](QMessageBox&) { alAbrir = anunciados; };
    form1.PonerMensaje("Mi tiro es: 3,7");
    form1.Avisar("Te dí", EstiloMensaje::MbIconWarning, "La máquina dice:");
    EXPECT_THAT(alAbrir, ElementsAre(QStringLiteral("Mi tiro es: 3,7.")));
    ASSERT_EQ(cerrador.vistos.size(), 1U);
}

TEST_F(LectorTest, TheCellUnderTheCursorAnnouncesItsChangeAndNoOtherCellDoes) {
    EnCelda("Label1(37)");
    form1.PonerCelda(Grilla::Maquina, 37, ".", ColorCelda::Azul);
    form1.PonerCelda(Grilla::Maquina, 38, "X", ColorCelda::Rojo);  // not under the cursor
    form1.PonerCelda(Grilla::Jugador, 37, " 3", ColorCelda::Inicial);
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Agua, muestra .")));
    form1.PonerCelda(Grilla::Maquina, 37, ".", ColorCelda::Azul);  // no change
    EXPECT_THAT(Anuncios(), IsEmpty());
    // Right after a box the focus coming back tells the new state: once is enough.
    {
        prueba::Cerrador cerrador;
        form1.Avisar("Le diste a mi barco", EstiloMensaje::MbOk, "La maquina te habla");
    }
    form1.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo);
    EXPECT_THAT(Anuncios(), IsEmpty());
    form1.PonerCelda(Grilla::Maquina, 37, ".", ColorCelda::Azul);  // later on, told again
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Agua, muestra .")));
}

TEST_F(LectorTest, FReadsTheRowCTheColumnAndETheLinesWhatTheScreenShowsOnly) {
    form1.PonerCelda(Grilla::Maquina, 31, ".", ColorCelda::Azul);
    form1.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo);
    form1.PonerCelda(Grilla::Maquina, 97, ".", ColorCelda::Azul);
    form1.PonerEstado("Tu turno");
    form1.PonerClave(true);  // Text1 shows: no key of a grid reaches it
    EnCelda("Label1(37)");
    Pulsar(Qt::Key_F);
    Pulsar(Qt::Key_C);
    Pulsar(Qt::Key_E);
    EXPECT_THAT(
        Anuncios(),
        ElementsAre(QStringLiteral("Fila 3: agua en 1; tocado en 7; el resto sin disparar."),
                    QStringLiteral("Columna 7: tocado en 3; agua en 9; el resto sin disparar."),
                    QStringLiteral("Línea de estado: Tu turno. Línea de mensajes vacía.")));
    EXPECT_TRUE(Buscar<QLineEdit>("Text1")->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Buscar("Label1(37)"));
    EXPECT_THAT(juego->llamadas, IsEmpty());
    // The window's own description tells these keys with the others while
    // the keyboard is outside the grids, and is quiet inside them.
    EXPECT_TRUE(form1.accessibleDescription().isEmpty());
    Buscar("Check1")->setFocus();
    const QString teclas = form1.accessibleDescription();
    for (const char* tecla :
         {"F6", "flechas", "Espacio", "F lee la fila", "C la columna", "E las"}) {
        EXPECT_THAT(teclas.toStdString(), HasSubstr(tecla));
    }
}

}  // namespace
}  // namespace olvenca::ui

// What the game window tells a screen reader: the words of the screen-reader
// layer as plain functions, then the window announcing what happens, the
// answers to keys, and the keys that read a row, a column or the two lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <utility>

#include "Apoyo.h"
#include "ui/Anuncio.h"
#include "ui/Lector.h"

namespace olvenca::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// -- the words, without a window ---------------------------------------------

TEST(Palabras, ACellIsNamedByGridRowAndColumnAndToldByWhatItShows) {
    EXPECT_EQ(LugarDeCelda(Grilla::Maquina, 37), QStringLiteral("Mis barcos, fila 3, columna 7"));
    EXPECT_EQ(LugarDeCelda(Grilla::Jugador, 9), QStringLiteral("Tus barcos, fila 0, columna 9"));
    const struct {
        const char* texto;
        ColorCelda color;
        const char* estado;
    } casos[] = {
        {"", ColorCelda::Inicial, "Sin disparar"},
        {"", ColorCelda::Menu, "Sin disparar"},
        {" 3", ColorCelda::Inicial, "Sin disparar, muestra 3"},
        {".", ColorCelda::Azul, "Agua, muestra ."},
        {"X", ColorCelda::Rojo, "Tocado, muestra X"},
        {"H 2", ColorCelda::Rojo, "Tocado, muestra H 2"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(EstadoDeCelda({QString::fromUtf8(caso.texto), caso.color}),
                  QString::fromUtf8(caso.estado))
            << caso.texto;
    }
    // Braille and flat review: the place, then the state.
    EXPECT_EQ(TextoDeCelda(LugarDeCelda(Grilla::Maquina, 37), QStringLiteral("Agua, muestra .")),
              QStringLiteral("Mis barcos, fila 3, columna 7. Agua, muestra ."));
}

TEST(Palabras, ACellSaysItsStateFirstThenRowAndColumnAndTheGridOnlyAsTheFocusEntersIt) {
    EXPECT_EQ(DichoDeCelda(Grilla::Jugador, 2, QStringLiteral("Sin disparar"), false),
              QStringLiteral("Sin disparar, 0 2"));
    EXPECT_EQ(DichoDeCelda(Grilla::Maquina, 37, QStringLiteral("Sin disparar"), true),
              QStringLiteral("Mis barcos, sin disparar, 3 7"));
    EXPECT_EQ(DichoDeCelda(Grilla::Jugador, 90, QStringLiteral("Tocado, muestra H 2"), true),
              QStringLiteral("Tus barcos, tocado, muestra H 2, 9 0"));

    Lector lector;
    lector.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo, false);
    const auto dicho = [&](Grilla grilla, int indice) {
        return lector.AlEnfocar(grilla, indice).toStdString();
    };
    lector.Enfocar(std::nullopt, -1);  // a check box
    lector.Enfocar(Grilla::Maquina, 36);
    EXPECT_EQ(dicho(Grilla::Maquina, 36), "Mis barcos, sin disparar, 3 6");
    lector.Enfocar(Grilla::Maquina, 37);
    EXPECT_EQ(dicho(Grilla::Maquina, 37), "Tocado, muestra X, 3 7");
    EXPECT_EQ(dicho(Grilla::Maquina, 36), "Sin disparar, 3 6") << "the focus has left it";
    // A box in between is no move: back to the cell it left, its place alone.
    lector.Enfocar(Grilla::Maquina, 37);
    EXPECT_EQ(dicho(Grilla::Maquina, 37), "3 7");
    lector.Enfocar(Grilla::Maquina, 36);
    EXPECT_EQ(dicho(Grilla::Maquina, 37), "Tocado, muestra X, 3 7") << "the focus has left it";
    EXPECT_EQ(dicho(Grilla::Maquina, 36), "Sin disparar, 3 6");
    lector.Enfocar(Grilla::Jugador, 0);
    EXPECT_EQ(dicho(Grilla::Jugador, 0), "Tus barcos, sin disparar, 0 0");
    lector.Enfocar(std::nullopt, -1);
    lector.Enfocar(Grilla::Jugador, 0);
    EXPECT_EQ(dicho(Grilla::Jugador, 0), "Tus barcos, sin disparar, 0 0") << "from a control";
}

TEST(Palabras, ALineTellsWhatEachCellShowsGroupedAndTheRest) {
    const VistaDeCelda n{};
    const VistaDeCelda a{QStringLiteral("."), ColorCelda::Azul};
    const VistaDeCelda x{QStringLiteral("X"), ColorCelda::Rojo};
    const VistaDeCelda tres{QStringLiteral(" 3"), ColorCelda::Inicial};
    const struct {
        std::array<VistaDeCelda, kLado> celdas;
        const char* resumen;
    } casos[] = {
        {{n, n, n, n, n, n, n, n, n, n}, "Fila 3: todo sin disparar"},
        {{n, a, n, n, a, n, x, n, n, VistaDeCelda{{}, ColorCelda::Menu}},
         "Fila 3: agua en 1 y 4; tocado en 6; el resto sin disparar"},
        {{x, a, a, a, a, a, a, a, a, x},
         "Fila 3: tocado en 0 y 9; agua en 1, 2, 3, 4, 5, 6, 7 y 8"},
        // What the player's own grid and "Ver tamaño" show: the text, blank-free.
        {{n, tres, tres, tres, n, VistaDeCelda{QStringLiteral("H 2"), ColorCelda::Rojo},
          VistaDeCelda{QStringLiteral("4"), ColorCelda::Rojo}, n, n, n},
         "Fila 3: sin disparar, muestra 3 en 1, 2 y 3; tocado, muestra H 2 en 5; tocado, "
         "muestra 4 en 6; el resto sin disparar"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ResumenDeLinea(QStringLiteral("Fila 3"), caso.celdas).toStdString(),
                  caso.resumen);
    }
}

TEST(Palabras, TheStatusLinesNameEachLineAndSayWhenOneIsEmpty) {
    EXPECT_EQ(
        LineasDeEstado(QStringLiteral("Tu turno"), QStringLiteral("Mi tiro es: 3,7. Le erré")),
        QStringLiteral("Línea de estado: Tu turno. Línea de mensajes: Mi tiro es: 3,7. Le "
                       "erré"));
    EXPECT_EQ(LineasDeEstado({}, QStringLiteral(" ")),
              QStringLiteral("Línea de estado vacía. Línea de mensajes vacía"));
}

TEST(Palabras, ASentenceTellsEachThingOnceAndThePlayersShotOnlyWithoutItsResult) {
    const Dicho tiro{Fuente::TiroPropio, QStringLiteral("Tu tiro fue: 3,7")};
    const Dicho agua{Fuente::Celda, QStringLiteral("Agua, muestra .")};
    const struct {
        std::vector<Dicho> dichos;
        bool antesDeCuadro;
        const char* frase;
    } casos[] = {
        {{tiro, agua}, false, "Agua, muestra ."},
        {{tiro}, true, ""},                    // the box tells the hit
        {{tiro}, false, "Tu tiro fue: 3,7."},  // a cell fired at before: nothing else tells it
        // A line's newer text takes the older one's place; the same text goes once.
        {{{Fuente::Mensajes, QStringLiteral("3 7")},
          {Fuente::Estado, QStringLiteral("Tu turno")},
          {Fuente::Mensajes, QStringLiteral("3 7, agua")}},
         false,
         "3 7, agua. Tu turno."},
        {{{Fuente::Tamano, QStringLiteral("Barco 3")}, {Fuente::Tamano, QStringLiteral("Barco 1")}},
         false,
         "Barco 1."},
        {{{Fuente::Pedido, QStringLiteral("Es mi turno")},
          {Fuente::Pedido, QStringLiteral("Es mi turno")},
          {Fuente::Pedido, QStringLiteral(" ")}},
         false,
         "Es mi turno."},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Frase(caso.dichos, caso.antesDeCuadro), QString::fromUtf8(caso.frase));
    }
}

// What each push of the lines is told as, in a whole turn of each side.
TEST(Palabras, TheTurnIsToldByTheShotsAndTheTurnComingBack) {
    Lector lector;
    lector.Enfocar(Grilla::Jugador, 0);
    const struct {
        Linea linea;
        const char* texto;
        std::optional<Fuente> fuente;
        const char* dicho;
    } pasos[] = {
        {Linea::Estado, "Ubique los cinco barcos en el tablero de la derecha", Fuente::Estado,
         "Ubique los cinco barcos en el tablero de la derecha"},
        {Linea::Estado, "Tu turno", Fuente::Estado, "Tu turno"},
        {Linea::Mensajes, "Tu tiro fue: 3,7", Fuente::TiroPropio, "Tu tiro fue: 3,7"},
        {Linea::Estado, "Mi turno", std::nullopt, ""},
        {Linea::Mensajes, "Mi tiro es: ", std::nullopt, ""},
        {Linea::Mensajes, "Mi tiro es: 0,9", Fuente::Mensajes, "0 9"},
        {Linea::Mensajes, "Mi tiro es: 0,9. Le erré", Fuente::Mensajes, "0 9, agua"},
        {Linea::Mensajes, "Mi tiro es: 0,9. Le erré", std::nullopt, ""},  // no change
        {Linea::Estado, "Tu turno", Fuente::Estado, "Tu turno"},
        {Linea::Mensajes, "", Fuente::Mensajes, ""},
        // A shot at a cell fired at before: the same line, but a shot of its own.
        {Linea::Mensajes, "Tu tiro fue: 3,7", Fuente::TiroPropio, "Tu tiro fue: 3,7"},
        {Linea::Mensajes, "Tu tiro fue: 3,7", Fuente::TiroPropio, "Tu tiro fue: 3,7"},
    };
    for (const auto& paso : pasos) {
        const std::optional<Dicho> dicho = lector.PonerLinea(paso.linea, paso.texto);
        ASSERT_EQ(dicho.has_value(), paso.fuente.has_value()) << paso.texto;
        if (dicho) {
            EXPECT_EQ(dicho->fuente, *paso.fuente) << paso.texto;
            EXPECT_EQ(dicho->texto, QString::fromUtf8(paso.dicho)) << paso.texto;
        }
    }
}

TEST(Palabras, SpaceOnACellWhileTheComputerPlaysIsAnsweredAndOtherwiseNot) {
    Lector lector;
    const auto respuesta = [&] {
        const std::optional<Dicho> dicho = lector.Pulsar();
        return dicho ? dicho->texto : QString();
    };
    lector.PonerLinea(Linea::Estado, "Tu turno");
    EXPECT_EQ(respuesta(), QString());
    // From the player's shot, before the computer's first tick, to the turn's end.
    lector.PonerLinea(Linea::Mensajes, "Tu tiro fue: 3,7");
    EXPECT_EQ(respuesta(), QStringLiteral("Es mi turno"));
    lector.PonerLinea(Linea::Estado, "Mi turno");
    EXPECT_EQ(respuesta(), QStringLiteral("Es mi turno"));
    lector.PonerLinea(Linea::Estado, "Tu turno");
    EXPECT_EQ(respuesta(), QString());
    lector.PonerLinea(Linea::Estado, "Mi turno");
    lector.PonerLinea(Linea::Estado, "");  // a new game
    EXPECT_EQ(respuesta(), QString());
    // A game won ends the turns: the game refuses the shot, but not for the computer's turn.
    lector.PonerLinea(Linea::Estado, "Tu turno");
    lector.PonerLinea(Linea::Mensajes, "Tu tiro fue: 3,8");
    lector.Avisar("He perdido. Pero la próxima me esforzaré más.");
    EXPECT_EQ(respuesta(), QString());
}

TEST(Palabras, TheDescriptionPutsWhatToDoFirstAndNamesTheKeysAndTheWholeList) {
    Lector lector;
    const QString alEmpezar = lector.Descripcion();
    EXPECT_TRUE(alEmpezar.startsWith(QStringLiteral("Ubique los cinco barcos")))
        << alEmpezar.toStdString();
    for (const char* tecla : {"Reiniciar", "F1", "F2", "F4", "F6", "F8", "F12"}) {
        EXPECT_THAT(alEmpezar.toStdString(), HasSubstr(tecla));
    }
    // Said there, so not announced again while the keyboard is outside the grids.
    EXPECT_FALSE(
        lector.PonerLinea(Linea::Estado, "Ubique los cinco barcos en el tablero de la derecha"));
    EXPECT_EQ(lector.Descripcion(), alEmpezar);
    lector.PonerLinea(Linea::Estado, "Tu turno");
    EXPECT_EQ(lector.Descripcion(), Teclas());
    lector.Enfocar(Grilla::Jugador, 0);
    EXPECT_TRUE(lector.Descripcion().isEmpty());
    // The whole list: every key of the window.
    for (const char* tecla :
         {"F6",      "flechas", "Inicio",        "Fin",          "Re Pág", "Av Pág",
          "Espacio", "Intro",   "F lee la fila", "C la columna", "E las",  "Escape",
          "Tab",     "Alt",     "Reiniciar",     "F1",           "F8",     "F12",
          "F4",      "F2"}) {
        EXPECT_THAT(TodasLasTeclas().toStdString(), HasSubstr(tecla));
    }
}

// -- what the window tells ----------------------------------------------------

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

// A turn of each side as the game pushes it, and what is heard of it.
TEST_F(LectorTest, ATurnIsHeardAsTheShotsResultsAndTheTurnComingBackEachOnce) {
    form1.PonerEstado("Tu turno");
    EnCelda("Label1(37)");
    // The player's miss: its result, the place being the cursor's.
    form1.PonerMensaje("Tu tiro fue: 3,7");
    form1.PonerCelda(Grilla::Maquina, 37, ".", ColorCelda::Azul);
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Agua, muestra .")));
    // The computer's first tick tells nothing yet.
    form1.PonerEstado("Mi turno");
    form1.PonerMensaje("Mi tiro es: ");
    EXPECT_THAT(Anuncios(), IsEmpty());
    // A line that changes twice in one turn tells its last text.
    form1.PonerEstado("Mi turno");
    form1.PonerMensaje("Mi tiro es: 0,9");
    form1.PonerMensaje("Mi tiro es: 0,9. Le erré");
    form1.PonerCelda(Grilla::Jugador, 9, ".", ColorCelda::Azul);
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("0 9, agua.")));
    form1.PonerEstado("Tu turno");
    form1.PonerMensaje({});  // an empty line says nothing
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Tu turno.")));
    // What the screen shows is the game's own text.
    EXPECT_EQ(Buscar<QLabel>("lblEstado")->text(), QStringLiteral("Tu turno"));
}

// What was announced by the time each window other than the game window showed.
class AlMostrarse final : public QObject {
  public:
    AlMostrarse(const QWidget& juego, const std::vector<QString>& anunciados)
        : juego_(juego), anunciados_(anunciados) {
        qApp->installEventFilter(this);
    }
    std::vector<std::vector<QString>> anunciados;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto->isWidgetType() &&
            static_cast<QWidget*>(objeto)->isWindow() && objeto != &juego_) {
            anunciados.push_back(anunciados_);
        }
        return false;
    }

  private:
    const QWidget& juego_;
    const std::vector<QString>& anunciados_;
};

// Out before the box shows, as the box's own speech would cut it off.
TEST_F(LectorTest, WhatLedToABoxIsAnnouncedBeforeTheBoxOpensAndWhatTheBoxSaysIsNot) {
    EnCelda("Label1(37)");
    const struct {
        const char* mensaje;
        const char* texto;
        const char* titulo;
        std::vector<QString> antes;
    } casos[] = {
        {"Mi tiro es: 3,7", "Te dí", "La máquina dice:", {QStringLiteral("3 7.")}},
        {"Tu tiro fue: 3,7", "Le diste a mi barco", "La maquina te habla", {}},
    };
    for (const auto& caso : casos) {
        prueba::Cerrador cerrador;
        AlMostrarse alMostrarse(form1, anunciados);
        std::vector<QString> alCerrar;
        cerrador.antesDeCerrar = [&](QMessageBox&) { alCerrar = anunciados; };
        form1.PonerMensaje(caso.mensaje);
        form1.Avisar(caso.texto, EstiloMensaje::MbOk, caso.titulo);
        ASSERT_EQ(cerrador.vistos.size(), 1U);
        ASSERT_EQ(alMostrarse.anunciados.size(), 1U);
        EXPECT_EQ(alMostrarse.anunciados[0], caso.antes) << caso.mensaje;
        EXPECT_EQ(alCerrar, caso.antes) << caso.mensaje;
        // The hit's cell, right after the box: the focus coming back tells it.
        form1.PonerCelda(Grilla::Maquina, 37, "X", ColorCelda::Rojo);
        EXPECT_EQ(Anuncios(), caso.antes) << caso.mensaje;
    }
}

TEST_F(LectorTest, SpaceWhileTheComputerPlaysIsAnsweredAndTheNextSizeIsToldAfterAPlacement) {
    form1.PonerEstado("Tu turno");
    form1.PonerMensaje("Tu tiro fue: 0,0");
    EnCelda("Label1(37)");
    Pulsar(Qt::Key_Space);
    // An announcement, which a screen reader queues: the focus stays.
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Es mi turno.")));
    EXPECT_EQ(QApplication::focusWidget(), Buscar("Label1(37)"));
    EXPECT_THAT(juego->llamadas, ElementsAre("Disparar(37)"));  // the game decides, as ever
    EnCelda("Label2(5)");
    Pulsar(Qt::Key_Return);
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Es mi turno.")));
    form1.PonerEstado("Mi turno");
    form1.PonerEstado("Tu turno");
    Anuncios();
    Pulsar(Qt::Key_Space);
    EXPECT_THAT(Anuncios(), IsEmpty());
    // A ship placed from the cursor: the cell, then the size the game chose.
    EnCelda("Label2(0)");
    juego->alLlamar = [this](const std::string& llamada) {
        if (llamada == "UbicarBarco(0)") {
            form1.PonerCelda(Grilla::Jugador, 0, " 1", ColorCelda::Inicial);
            form1.PonerOpcion(1, false, false);
            form1.PonerOpcion(2, true, true);
        }
    };
    Pulsar(Qt::Key_Space);
    EXPECT_THAT(Anuncios(), ElementsAre(QStringLiteral("Sin disparar, muestra 1. Barco 2.")));
}

TEST_F(LectorTest, SpaceWhileTheComputerPlaysIsKeptFromTheScreenReaderWhichWouldCutItsSpeech) {
    form1.PonerEstado("Tu turno");
    EnCelda("Label1(37)");
    prueba::OidoDelPuente puente;
    // Keys from the window system, as a player's, a tenth of a second apart.
    ulong hora = 1000;
    const auto pulsar = [this, &hora](Qt::Key tecla, Qt::KeyboardModifiers con = Qt::NoModifier) {
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent evento(tipo, tecla, con);
            evento.setTimestamp(hora += 100);
            QSpontaneKeyEvent::setSpontaneous(&evento);
            QCoreApplication::instance()->notify(form1.windowHandle(), &evento);
        }
    };
    pulsar(Qt::Key_Space);
    EXPECT_THAT(juego->llamadas, ElementsAre("Disparar(37)"));
    form1.PonerMensaje("Tu tiro fue: 3,7");
    Anuncios();
    pulsar(Qt::Key_Space);
    pulsar(Qt::Key_Return);
    // Each answered, and the game still hears them.
    EXPECT_THAT(Anuncios(),
                ElementsAre(QStringLiteral("Es mi turno."), QStringLiteral("Es mi turno.")));
    EXPECT_EQ(juego->llamadas.size(), 3U);
    // Moving, and a key with Alt, are the player's to cut speech with.
    pulsar(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Buscar("Label1(38)"));
    pulsar(Qt::Key_Space, Qt::AltModifier);
    form1.PonerEstado("Mi turno");
    form1.PonerEstado("Tu turno");
    pulsar(Qt::Key_Space);
    EXPECT_THAT(puente.teclas,
                ElementsAre(Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Space));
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
    // The window's own description is quiet inside the grids, and tells the
    // keys outside them; F2 tells every key from anywhere.
    EXPECT_TRUE(form1.accessibleDescription().isEmpty());
    Pulsar(Qt::Key_F2);
    EXPECT_THAT(Anuncios(), ElementsAre(TodasLasTeclas()));
    Buscar("Check1")->setFocus();
    EXPECT_TRUE(form1.accessibleDescription().endsWith(Teclas()));
    Pulsar(Qt::Key_F2);
    EXPECT_THAT(Anuncios(), ElementsAre(TodasLasTeclas()));
}

// The keyboard repeats a held key as presses flagged as repeats, or, when Qt
// takes the repeat for a new press on a busy machine, as a release and a
// press of the same time.
TEST_F(LectorTest, FCOrEHeldDownReadsOnce) {
    EnCelda("Label1(37)");
    const auto enviar = [](QEvent::Type tipo, Qt::Key tecla, quint64 hora, bool repetida) {
        QKeyEvent evento(tipo, tecla, Qt::NoModifier, QString(), repetida);
        evento.setTimestamp(hora);
        QApplication::sendEvent(QApplication::focusWidget(), &evento);
    };
    quint64 hora = 1000;
    for (const Qt::Key tecla : {Qt::Key_F, Qt::Key_C, Qt::Key_E}) {
        enviar(QEvent::KeyPress, tecla, hora, false);
        for (int i = 0; i < 3; ++i) {
            hora += 500;
            enviar(QEvent::KeyRelease, tecla, hora, true);
            enviar(QEvent::KeyPress, tecla, hora, true);
        }
        hora += 30;
        enviar(QEvent::KeyRelease, tecla, hora, false);
        enviar(QEvent::KeyPress, tecla, hora, false);
        hora += 30;
        enviar(QEvent::KeyRelease, tecla, hora, false);
        EXPECT_EQ(Anuncios().size(), 1U) << QKeySequence(tecla).toString().toStdString();
        hora += 1000;
    }
}

// The keys as a screen reader tells them, the window's description and the
// whole list F2 reads, name the grids in the order F6 enters them.
TEST_F(LectorTest, TheKeysAreToldWithTheGridsInTheOrderF6EntersThem) {
    Buscar("Check1")->setFocus();
    std::vector<QString> teclas{
        QAccessible::queryAccessibleInterface(&form1)->text(QAccessible::Description)};
    // Each grid as its cells are heard: "Tus barcos, fila 0, columna 0".
    std::vector<QString> porF6;
    for (int i = 0; i < 2; ++i) {
        Pulsar(Qt::Key_F6);
        porF6.push_back(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                            ->text(QAccessible::Name)
                            .section(QLatin1Char(','), 0, 0));
    }
    ASSERT_NE(porF6[0], porF6[1]);
    Anuncios();
    Pulsar(Qt::Key_F2);
    for (const QString& dicho : Anuncios()) {
        teclas.push_back(dicho);
    }
    bool nombradasAlgunaVez = false;
    for (const QString& texto : teclas) {
        std::vector<std::pair<qsizetype, QString>> nombradas;
        for (const QString& grilla : porF6) {
            if (const qsizetype donde = texto.indexOf(grilla); donde >= 0) {
                nombradas.emplace_back(donde, grilla);
            }
        }
        std::sort(nombradas.begin(), nombradas.end());
        for (std::size_t i = 0; i < nombradas.size(); ++i) {
            EXPECT_EQ(nombradas[i].second, porF6[i]) << texto.toStdString();
        }
        nombradasAlgunaVez = nombradasAlgunaVez || nombradas.size() == porF6.size();
    }
    EXPECT_TRUE(nombradasAlgunaVez) << "no key text names both grids";
}

}  // namespace
}  // namespace olvenca::ui

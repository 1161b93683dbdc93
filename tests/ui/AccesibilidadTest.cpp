// What a screen reader finds in the game window: the accessible tree as Qt
// gives it to assistive technology.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "Apoyo.h"
#include "ui/Accesibles.h"
#include "ui/Despacho.h"
#include "ui/Form1.h"
#include "ui/Lector.h"
#include "ui/frmSplash.h"

namespace olvenca::ui {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

// One node of the tree as assistive technology reads it.
struct Nodo {
    QAccessible::Role rol;
    QString nombre;
    QString descripcion;
    QString texto;  // of the text interface, if any
    QAccessible::State estado;
    // Borrowed from the window, so it must not be used once the widget is gone; the texts above
    // are copies.
    QObject* objeto;
};

void Recorrer(QAccessibleInterface* interfaz, std::vector<Nodo>& nodos) {
    if (interfaz == nullptr || !interfaz->isValid()) {
        return;
    }
    QAccessibleTextInterface* texto = interfaz->textInterface();
    nodos.push_back({interfaz->role(), interfaz->text(QAccessible::Name),
                     interfaz->text(QAccessible::Description),
                     texto != nullptr ? texto->text(0, texto->characterCount()) : QString(),
                     interfaz->state(), interfaz->object()});
    for (int i = 0; i < interfaz->childCount(); ++i) {
        Recorrer(interfaz->child(i), nodos);
    }
}

// An object without an accessible interface gives an empty list. The list is a snapshot: later
// changes to the window need a new call.
std::vector<Nodo> Arbol(QObject* raiz) {
    std::vector<Nodo> nodos;
    Recorrer(QAccessible::queryAccessibleInterface(raiz), nodos);
    return nodos;
}

std::vector<QString> Nombres(const std::vector<Nodo>& nodos) {
    std::vector<QString> nombres;
    for (const Nodo& nodo : nodos) {
        nombres.push_back(nodo.nombre);
    }
    return nombres;
}

class AccessibilityTest : public ::testing::Test {
  protected:
    AccessibilityTest()
        : form1(despacho,
                [](Vista& vista) { return std::make_unique<prueba::JuegoGrabador>(vista); }) {
        form1.show();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which gtest
        // does not support in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form1));
    }

    // The node of the cell at that place (its text's start), once in the tree.
    const Nodo* Celda(const std::vector<Nodo>& nodos, const QString& nombre) {
        const Nodo* hallado = nullptr;
        for (const Nodo& nodo : nodos) {
            if (nodo.texto.startsWith(nombre + QStringLiteral(". "))) {
                EXPECT_EQ(hallado, nullptr) << "twice: " << nombre.toStdString();
                hallado = &nodo;
            }
        }
        EXPECT_NE(hallado, nullptr) << nombre.toStdString();
        return hallado;
    }

    // form1 is built with it, so it is declared first and destroyed last.
    Despacho despacho{[] {}};
    Form1 form1;
};

TEST_F(AccessibilityTest, TheTreeHoldsTheTwoHundredCellsEachToldByStateRowAndColumn) {
    const std::vector<Nodo> nodos = Arbol(&form1);
    const struct {
        const char* grilla;
        const char* control;
    } grillas[] = {{"Mis barcos", "Label1"}, {"Tus barcos", "Label2"}};
    std::set<QObject*> celdas;
    for (const auto& grilla : grillas) {
        for (int i = 0; i < 100; ++i) {
            const QString nombre = QStringLiteral("%1, fila %2, columna %3")
                                       .arg(QString::fromLatin1(grilla.grilla))
                                       .arg(i / 10)
                                       .arg(i % 10);
            const Nodo* nodo = Celda(nodos, nombre);
            ASSERT_NE(nodo, nullptr);
            const QString control =
                QStringLiteral("%1(%2)").arg(QString::fromLatin1(grilla.control)).arg(i);
            ASSERT_EQ(nodo->objeto->objectName(), control) << nombre.toStdString();
            // Its state first, then row and column; its text has its place.
            EXPECT_EQ(nodo->nombre, QStringLiteral("Sin disparar, %1 %2").arg(i / 10).arg(i % 10));
            EXPECT_EQ(nodo->texto, nombre + QStringLiteral(". Sin disparar"));
            EXPECT_EQ(nodo->descripcion, QString()) << "the state said twice";
            // A plain part of the window: screen readers speak its name and
            // no role word.
            EXPECT_EQ(nodo->rol, QAccessible::Client) << nombre.toStdString();
            // Each one, not only the one with the focus: a screen reader
            // lets the focus go only where it is told it can.
            EXPECT_TRUE(nodo->estado.focusable) << nombre.toStdString();
            EXPECT_FALSE(nodo->estado.focused) << nombre.toStdString();
            celdas.insert(nodo->objeto);
        }
    }
    EXPECT_EQ(celdas.size(), 200U);
    // Row 3, column 7 is the fourth row from the top and the eighth column from the left.
    auto* celda37 = qobject_cast<QWidget*>(
        Celda(nodos, QStringLiteral("Mis barcos, fila 3, columna 7"))->objeto);
    auto* celda0 = form1.findChild<QWidget*>(QStringLiteral("Label1(0)"));
    EXPECT_EQ(celda37->x() - celda0->x(), 7 * 24);
    EXPECT_EQ(celda37->y() - celda0->y(), 3 * 24);
}

TEST_F(AccessibilityTest, ACellsNameAndTextFollowWhatItShows) {
    const struct {
        Grilla grilla;
        int indice;
        const char* texto;
        ColorCelda color;
        const char* nombre;
        const char* descripcion;
    } casos[] = {
        {Grilla::Maquina, 37, "X", ColorCelda::Rojo, "Mis barcos, fila 3, columna 7",
         "Tocado, muestra X"},
        {Grilla::Maquina, 38, "4", ColorCelda::Rojo, "Mis barcos, fila 3, columna 8",
         "Tocado, muestra 4"},
        {Grilla::Maquina, 0, ".", ColorCelda::Azul, "Mis barcos, fila 0, columna 0",
         "Agua, muestra ."},
        {Grilla::Maquina, 99, " 3", ColorCelda::Inicial, "Mis barcos, fila 9, columna 9",
         "Sin disparar, muestra 3"},
        {Grilla::Jugador, 9, " 5", ColorCelda::Inicial, "Tus barcos, fila 0, columna 9",
         "Sin disparar, muestra 5"},
        {Grilla::Jugador, 90, "H 2", ColorCelda::Rojo, "Tus barcos, fila 9, columna 0",
         "Tocado, muestra H 2"},
        {Grilla::Jugador, 90, "", ColorCelda::Menu, "Tus barcos, fila 9, columna 0",
         "Sin disparar"},
    };
    for (const auto& caso : casos) {
        form1.PonerCelda(caso.grilla, caso.indice, caso.texto, caso.color);
        const std::vector<Nodo> nodos = Arbol(&form1);
        const Nodo* nodo = Celda(nodos, QString::fromLatin1(caso.nombre));
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(nodo->nombre, QStringLiteral("%1, %2 %3")
                                    .arg(QString::fromLatin1(caso.descripcion))
                                    .arg(caso.indice / 10)
                                    .arg(caso.indice % 10))
            << caso.nombre;
        EXPECT_EQ(nodo->descripcion, QString()) << caso.nombre;
        // Its text, which braille shows and flat review reads: the place, then what it shows.
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(nodo->objeto);
        QAccessibleTextInterface* texto = interfaz->textInterface();
        ASSERT_NE(texto, nullptr) << caso.nombre;
        EXPECT_EQ(texto->text(0, texto->characterCount()),
                  QStringLiteral("%1. %2").arg(QString::fromLatin1(caso.nombre),
                                               QString::fromLatin1(caso.descripcion)));
        // One line, as flat review takes it.
        int inicio = -1;
        int fin = -1;
        EXPECT_EQ(texto->textAtOffset(0, QAccessible::LineBoundary, &inicio, &fin),
                  texto->text(0, texto->characterCount()));
        EXPECT_EQ(inicio, 0);
        EXPECT_EQ(fin, texto->characterCount());
        // Each character over the cell on the screen, where flat review looks for it.
        for (int i : {0, texto->characterCount() - 1}) {
            EXPECT_EQ(texto->characterRect(i), interfaz->rect()) << caso.nombre << " " << i;
        }
        EXPECT_TRUE(interfaz->rect().isValid());
        EXPECT_TRUE(interfaz->state().focusable);
        // What the cell shows is untouched.
        EXPECT_EQ(qobject_cast<QLabel*>(nodo->objeto)->text(), QString::fromLatin1(caso.texto));
    }
}

TEST_F(AccessibilityTest, PicturesAreNamedAndControlsAndMenusKeepTheirVisibleTexts) {
    const std::vector<QString> nombres = Nombres(Arbol(&form1));
    // Other names may be in the tree; the listed ones must be.
    EXPECT_THAT(nombres, IsSupersetOf({
                             QStringLiteral("Brenzor Olvenca"),
                             QStringLiteral("Barcos en el mar"),
                             QStringLiteral("Horizontal"),
                             QStringLiteral("Ver tamaño de los barcos tocados"),
                             QStringLiteral("Nivel de dificultad alto"),
                             QStringLiteral("Barco 1"),
                             QStringLiteral("Barco 5"),
                             QStringLiteral("Mis barcos"),
                             QStringLiteral("Tus barcos"),
                             QStringLiteral("Archivo"),
                             QStringLiteral("Ayuda"),
                         }));
    // The items of the menus, each with its text.
    std::vector<QString> items;
    // Each menu is read from its own object, so the check does not depend on whether the window's
    // tree reaches into closed menus.
    for (const char* menu : {"mnuar", "help"}) {
        const std::vector<QString> deMenu =
            Nombres(Arbol(form1.findChild<QObject*>(QString::fromLatin1(menu))));
        items.insert(items.end(), deMenu.begin(), deMenu.end());
    }
    EXPECT_THAT(items,
                IsSupersetOf({QStringLiteral("Reiniciar"), QStringLiteral("Salir"),
                              QStringLiteral("Evolución"), QStringLiteral("Acerca del Autor")}));
    // The hidden button "enter" keeps its text too, for when it shows.
    form1.PonerClave(true);
    EXPECT_THAT(Nombres(Arbol(&form1)), Contains(QStringLiteral("enter")));
}

TEST_F(AccessibilityTest, TheStatusBarShowsTheTwoLinesAndNothingElse) {
    form1.PonerEstado("Tu turno");
    form1.PonerMensaje("Mi tiro es: 3,7. Le erré");
    const std::vector<Nodo> nodos = Arbol(&form1);
    const auto barra = std::find_if(nodos.begin(), nodos.end(), [](const Nodo& nodo) {
        return nodo.rol == QAccessible::StatusBar;
    });
    ASSERT_NE(barra, nodos.end());
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(barra->objeto);
    EXPECT_FALSE(interfaz->state().invisible);
    std::vector<QString> visibles;
    for (int i = 0; i < interfaz->childCount(); ++i) {
        QAccessibleInterface* hijo = interfaz->child(i);
        // The bar may hold hidden children, which Recorrer would list as well. They are left out
        // here, and what remains must be exactly the two lines, state before message.
        if (!hijo->state().invisible) {
            visibles.push_back(hijo->text(QAccessible::Name) + QStringLiteral(" / ") +
                               hijo->text(QAccessible::Description));
        }
    }
    EXPECT_THAT(visibles, ::testing::ElementsAre(QStringLiteral("Tu turno / Línea de estado"),
                                                 QStringLiteral("Mi tiro es: 3,7. Le erré / "
                                                                "Línea de mensajes")));
}

// What assistive technology reads of the window's description and of an
// announcement: the words of the screen-reader layer.
TEST_F(AccessibilityTest, TheWindowTellsWhatToDoFirstAndAnAnnouncementIsReadInItsWords) {
    QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(&form1);
    EXPECT_EQ(ventana->text(QAccessible::Description),
              QStringLiteral("Ubique los cinco barcos en el tablero de la derecha. ") + Teclas());
    form1.PonerEstado("Tu turno");
    form1.PonerMensaje("Mi tiro es: 0,9. Le erré");
    QCoreApplication::processEvents();
    QAccessibleInterface* anuncio =
        QAccessible::queryAccessibleInterface(form1.findChild<QWidget*>(QStringLiteral("anuncio")));
    ASSERT_NE(anuncio, nullptr);
    EXPECT_EQ(anuncio->role(), QAccessible::Notification);
    // Nameless, its text in the one label inside it, which Orca shows in braille.
    EXPECT_EQ(anuncio->text(QAccessible::Name), QString());
    ASSERT_EQ(anuncio->childCount(), 1);
    QAccessibleInterface* texto = anuncio->child(0);
    EXPECT_EQ(texto->role(), QAccessible::StaticText);
    EXPECT_EQ(texto->parent(), anuncio);
    EXPECT_EQ(anuncio->indexOfChild(texto), 0);
    EXPECT_EQ(texto->text(QAccessible::Name), QStringLiteral("Tu turno. 0 9, agua."));
    // The placement is over: the keys alone.
    EXPECT_EQ(ventana->text(QAccessible::Description), Teclas());
    // What the screen shows is the game's own text.
    EXPECT_EQ(form1.findChild<QLabel*>(QStringLiteral("lblMensajes"))->text(),
              QStringLiteral("Mi tiro es: 0,9. Le erré"));
}

TEST(Accessibility, AWindowTellsNothingBeforeItShowsAndEverythingOnceItShows) {
    InstalarAccesibles();
    // The rule stands between every event and the platform.
    const QAccessible::UpdateHandler instalado = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(instalado);
    EXPECT_NE(instalado, nullptr);

    QWidget ventana;
    auto* linea = new QLabel(QStringLiteral("Tu turno"), &ventana);
    auto* anuncio = new QWidget(&ventana);
    anuncio->hide();
    const auto callado = [](QWidget* widget, QAccessible::Event tipo) {
        QAccessibleEvent evento(widget, tipo);
        return AntesDeMostrarse(evento);
    };
    EXPECT_TRUE(callado(linea, QAccessible::NameChanged));
    EXPECT_TRUE(callado(&ventana, QAccessible::NameChanged));
    EXPECT_FALSE(callado(linea, QAccessible::ObjectHide));
    EXPECT_FALSE(callado(linea, QAccessible::ObjectDestroyed));
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    EXPECT_FALSE(callado(linea, QAccessible::NameChanged));
    EXPECT_FALSE(callado(&ventana, QAccessible::ObjectShow));
    // A hidden object of a window that shows, as the announcement, still tells.
    EXPECT_FALSE(callado(anuncio, QAccessible::ObjectShow));
    ventana.hide();
    EXPECT_TRUE(callado(linea, QAccessible::NameChanged));
}

TEST(Accessibility, ABoxIsNamedByItsTitleAndTextForBraille) {
    EXPECT_EQ(NombreDeCuadro(QStringLiteral("Ayuda 1/6"), QStringLiteral("El juego consiste en:")),
              QStringLiteral("Ayuda 1/6. El juego consiste en:"));
    EXPECT_EQ(NombreDeCuadro(QStringLiteral("La máquina dice:"), QStringLiteral("Te dí")),
              QStringLiteral("La máquina dice: Te dí"));
    EXPECT_EQ(NombreDeCuadro(QStringLiteral("Olvenca"), QString()), QStringLiteral("Olvenca"));

    InstalarAccesibles();
    Despacho despacho;
    prueba::Cerrador cerrador;
    QString nombre;
    QAccessible::Role rol = QAccessible::NoRole;
    cerrador.antesDeCerrar = [&](QMessageBox& cuadro) {
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(&cuadro);
        nombre = interfaz->text(QAccessible::Name);
        rol = interfaz->role();
    };
    despacho.CuadroMensaje("Le diste a mi barco", EstiloMensaje::MbOk, "La maquina te habla");
    EXPECT_EQ(nombre, QStringLiteral("La maquina te habla. Le diste a mi barco"));
    EXPECT_EQ(rol, QAccessible::AlertMessage);
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    EXPECT_EQ(cerrador.vistos[0].titulo, QStringLiteral("La maquina te habla"));  // on the screen
}

TEST(Accessibility, TheWindowABoxGivesTheKeyboardBackToBecomesActiveUntold) {
    InstalarAccesibles();
    QWidget ventana;
    auto* boton = new QPushButton(QStringLiteral("Disparar"), &ventana);
    QWidget otra;
    for (QWidget* w : {&otra, &ventana}) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    boton->setFocus();
    const auto activa = [](QWidget& w) {
        QAccessible::State estado;
        estado.active = true;
        return QAccessibleStateChangeEvent(&w, estado);
    };
    prueba::OidoDelPuente puente;
    Despacho despacho;
    prueba::Cerrador cerrador;
    // Qt may make the window active as the box hides, before the box returns,
    // however long the box was open.
    bool mientrasAbierto = false;
    cerrador.antesDeCerrar = [&](QMessageBox&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        mientrasAbierto = VueltaCallada(activa(ventana));
    };
    despacho.CuadroMensaje("Te dí", EstiloMensaje::MbOk, "La máquina dice:");
    EXPECT_TRUE(mientrasAbierto);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    EXPECT_EQ(QApplication::focusWidget(), boton);
    // Active again with the keyboard where it was, and nothing told of it.
    EXPECT_THAT(puente.activaciones, Not(Contains(&ventana)));
    EXPECT_TRUE(VueltaCallada(activa(ventana)));
    // Another window becoming active is told.
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    EXPECT_THAT(puente.activaciones, Contains(&otra));
    EXPECT_FALSE(VueltaCallada(activa(otra)));
    // After its second, the window's activation is told again.
    QTest::qWait(1100);
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    EXPECT_THAT(puente.activaciones, Contains(&ventana));
    EXPECT_FALSE(VueltaCallada(activa(ventana)));
}

TEST(Accessibility, TheSplashPictureIsNamed) {
    // The test does not call show: the accessible tree can be read without it.
    frmSplash splash({});
    const std::vector<QString> nombres = Nombres(Arbol(&splash));
    EXPECT_THAT(nombres, Contains(QStringLiteral("Nube con lluvia")));
}

}  // namespace
}  // namespace olvenca::ui

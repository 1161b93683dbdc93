/*
 * Drives the About window through a real game window: F12 or the menu runs the hook, the hook
 * calls Acerca::Mostrar, and that opens the window or brings the open one forward. The fixture
 * supplies a recording game and an in-memory system environment, so the tests can check what was
 * asked for without starting a program. Closing has two stages: Abierta() turns null at once,
 * while the object dies only when its deferred delete is delivered, which the tests do by hand.
 * Tests in which a box may appear create a Cerrador first, to close it and keep its texts.
 */
#include "ui/frmAbout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "Apoyo.h"
#include "runtime/Plataforma.h"
#include "tests/apoyo/RegistroEnMemoria.h"
#include "ui/Despacho.h"
#include "ui/Form1.h"
#include "ui/Sitio.h"

namespace olvenca::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The PATH value under this key names the program itself, file name included.
constexpr const char* kClaveRuta = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// The MSINFO value under this key names only a folder, in which MSINFO32.EXE is looked for.
constexpr const char* kClaveCarpeta = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QRect kLugar(156, 129, 382, 237);  // client area on the screen

// A game window with its About hook, as the program wires it, on a game that
// records its operations and an in-memory registry whose programs start when
// asked.
class frmAboutTest : public ::testing::Test {
  protected:
    frmAboutTest()
        : form1(despacho,
                [this](Vista& vista) {
                    // The local variable hides the member of the same name, hence the this->
                    // below. The window owns the game; the member only points to it.
                    auto juego = std::make_unique<prueba::JuegoGrabador>(vista);
                    this->juego = juego.get();
                    return juego;
                }),
          acerca(form1, despacho, Entorno()) {
        form1.AlAbrirAcerca([this] { acerca.Mostrar(); });
        form1.show();
        // Keys and focus checks depend on the active window, so no test starts before the window
        // system has activated this one.
        EXPECT_TRUE(Activa(&form1));
        // From here on llamadas holds only what the test itself causes, so the tests can compare
        // the whole list.
        juego->llamadas.clear();  // Cargar
    }
    ~frmAboutTest() override {
        // This body runs before the members are destroyed, so closed About windows are deleted
        // while form1 and the registry still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Called while acerca is being initialised. The lambdas read archivo and iniciados when they
    // run, so a test may still change archivo after the fixture is built.
    sistema::EntornoSysInfo Entorno() {
        sistema::EntornoSysInfo entorno;
        entorno.registro = &registro;
        entorno.existeArchivo = [this](const std::string& ruta) { return ruta == archivo; };
        entorno.iniciarPrograma = [this](const std::string& ruta) {
            // Reports a successful start and only notes the path.
            iniciados.push_back(ruta);
            return true;
        };
        return entorno;
    }

    // F12 on the game window; the About window that is then open and active.
    frmAbout* F12() {
        // An About window left open by an earlier call may be in front, so the game window is made
        // active first.
        form1.activateWindow();
        EXPECT_TRUE(Activa(&form1));
        QTest::keyClick(&form1, Qt::Key_F12);
        frmAbout* ventana = acerca.Abierta();
        // A failed EXPECT does not stop the test and null can be returned, so callers assert on
        // the result before using it.
        EXPECT_NE(ventana, nullptr);
        if (ventana != nullptr) {
            EXPECT_TRUE(Activa(ventana));
        }
        return ventana;
    }
    // Waits until `ventana` is the active window. QTest's own wait won't do: to
    // Qt a window counts as active while its owner or an owned window is.
    static bool Activa(QWidget* ventana) {
        return QTest::qWaitFor([ventana] { return QApplication::activeWindow() == ventana; });
    }
    template <typename Control = QWidget>
    static Control* En(QWidget* ventana, const char* nombre) {
        return prueba::Buscar<Control>(*ventana, nombre);
    }
    // Counts the objects among the window's children, so a closed About window that still awaits
    // deletion is included, unlike in Abierta().
    int AboutsVivos() const { return static_cast<int>(form1.findChildren<frmAbout*>().size()); }

    // The members are built in this order and destroyed in reverse: the flag before the despacho
    // that sets it, the registry and the lists before the environment that refers to them, and
    // acerca last because it needs form1 and despacho.
    bool bucleTerminado = false;
    Despacho despacho{[this] { bucleTerminado = true; }};
    sistema::RegistroEnMemoria registro;
    std::string archivo;  // the one ordinary file that exists
    std::vector<std::string> iniciados;
    prueba::JuegoGrabador* juego = nullptr;
    Form1 form1;
    Acerca acerca;
};

TEST_F(frmAboutTest, F12OpensItAtItsPlaceWithItsBorderAndTexts) {
    frmAbout* ventana = F12();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->geometry(), kLugar);
    // Equal minimum and maximum sizes mean that the user can't resize the window.
    EXPECT_EQ(ventana->minimumSize(), ventana->maximumSize());
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Acerca del autor"));
    const Qt::WindowFlags banderas = ventana->windowFlags();
    EXPECT_EQ(ventana->windowType(), Qt::Dialog);
    EXPECT_TRUE(banderas.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(banderas.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowContextHelpButtonHint));
    // Owned by the game window, so it takes no taskbar entry of its own.
    EXPECT_EQ(ventana->parentWidget(), &form1);
    // The native handle exists only once the window has been created on the platform; the owner
    // relation below is read from it.
    ASSERT_NE(ventana->windowHandle(), nullptr);
    EXPECT_EQ(ventana->windowHandle()->transientParent(), form1.windowHandle());
    EXPECT_FALSE(ventana->isModal());
    EXPECT_EQ(ventana->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));

    const struct {
        const char* nombre;
        QRect lugar;
        const char* texto;  // nullptr: no text to check
    } casos[] = {
        {"picIcon", {16, 16, 36, 36}, nullptr},
        {"lblTitle", {72, 16, 259, 32}, "Brenzor Olvenca"},
        {"lblVersion", {70, 52, 259, 15}, "Versión 1.7"},
        {"lblDescription", {70, 75, 259, 78}, nullptr},
        {"Line1(1)", {6, 163, 371, 1}, nullptr},
        {"Line1(0)", {7, 164, 370, 2}, nullptr},
        {"lblDisclaimer", {17, 175, 258, 55}, ""},
        {"cmdOK", {283, 175, 84, 23}, "OK"},
        {"cmdSysInfo", {284, 205, 83, 23}, "&System Info..."},
    };
    for (const auto& caso : casos) {
        // Fetched as a plain QWidget because the rows mix labels, buttons and lines.
        QWidget* control = En(ventana, caso.nombre);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), caso.lugar) << caso.nombre;
        if (caso.texto == nullptr) {
            continue;
        }
        // A row with a text must name a label or a push button: whatever is not a label is read as
        // a button, and a null cast would be dereferenced.
        const QString texto = qobject_cast<QLabel*>(control) != nullptr
                                  ? qobject_cast<QLabel*>(control)->text()
                                  : qobject_cast<QPushButton*>(control)->text();
        EXPECT_EQ(texto, QString::fromUtf8(caso.texto)) << caso.nombre;
    }
    EXPECT_EQ(En<QLabel>(ventana, "lblDescription")->text(),
              QStringLiteral("Muchas gracias por usar este programa. Para más información, "
                             "ayuda, trucos y más visite ") +
                  QString::fromLatin1(kSitioWeb) + QLatin1Char('.'));
    EXPECT_TRUE(En<QLabel>(ventana, "lblDescription")->wordWrap());
    EXPECT_EQ(En<QLabel>(ventana, "picIcon")->pixmap().size(), QSize(32, 32));
    for (const char* negro : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
        EXPECT_EQ(En(ventana, negro)->palette().color(QPalette::WindowText), QColor(0, 0, 0))
            << negro;
    }
    // The grey line fills pixel row 163 and the white one rows 164 and 165 right below it, which
    // together look like a groove.
    EXPECT_EQ(En(ventana, "Line1(1)")->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(En(ventana, "Line1(0)")->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(En<QPushButton>(ventana, "cmdOK")->isDefault());
    // The focus starts on OK, so Enter closes the window straight away.
    EXPECT_EQ(QApplication::focusWidget(), En(ventana, "cmdOK"));
}

TEST_F(frmAboutTest, TabVisitsOkThePictureAndSystemInfo) {
    frmAbout* ventana = F12();
    ASSERT_NE(ventana, nullptr);
    std::vector<QString> paradas;
    for (int i = 0; i < 4; ++i) {
        // The focus is noted before each Tab, so four rounds over three stops also show the step
        // from the last stop back to the first.
        paradas.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_THAT(paradas, ElementsAre("cmdOK", "picIcon", "cmdSysInfo", "cmdOK"));
}

TEST_F(frmAboutTest, OpeningAgainBringsTheSameWindowToTheFront) {
    frmAbout* ventana = F12();
    ASSERT_NE(ventana, nullptr);
    // The game plays on behind it.
    QTest::mouseClick(form1.findChild<QWidget*>(QStringLiteral("Label1(37)")), Qt::LeftButton);
    form1.activateWindow();
    ASSERT_TRUE(Activa(&form1));
    QTest::keyClick(&form1, Qt::Key_F12);
    EXPECT_EQ(acerca.Abierta(), ventana);
    EXPECT_TRUE(Activa(ventana));
    // The menu entry runs the same hook as F12, so it too must find the open window.
    form1.findChild<QAction*>(QStringLiteral("mnuAcerca"))->trigger();
    EXPECT_EQ(acerca.Abierta(), ventana);
    EXPECT_EQ(AboutsVivos(), 1);
    // The click reached the game while the About window was open, so that window does not block
    // it; opening it again added no call to the game.
    EXPECT_THAT(juego->llamadas, ElementsAre("Disparar(37)"));
}

TEST_F(frmAboutTest, EveryWayOfClosingDestroysItAndTheNextOpeningLoadsAfresh) {
    const struct {
        const char* como;
        std::function<void(frmAbout*)> cerrar;
    } casos[] = {
        {"Enter", [](frmAbout* v) { QTest::keyClick(v, Qt::Key_Return); }},
        {"Esc", [](frmAbout* v) { QTest::keyClick(v, Qt::Key_Escape); }},
        {"OK", [](frmAbout* v) { QTest::mouseClick(En(v, "cmdOK"), Qt::LeftButton); }},
        {"Enter on the picture",
         [](frmAbout* v) {
             // With the focus on the picture no button receives the key, yet Enter must still
             // close the window. This case also uses the keypad's Enter, where the first one uses
             // Return.
             En(v, "picIcon")->setFocus();
             QTest::keyClick(En(v, "picIcon"), Qt::Key_Enter);
         }},
        {"close box", [](frmAbout* v) { v->close(); }},
    };
    for (const auto& caso : casos) {
        frmAbout* ventana = F12();
        ASSERT_NE(ventana, nullptr) << caso.como;
        // Whatever changed while it was open goes with it.
        ventana->move(400, 300);
        // Together with the move above, this leaves marks that a window merely hidden and shown
        // again would still carry.
        En<QLabel>(ventana, "lblVersion")->setText(QStringLiteral("cambiado"));
        // A QPointer turns null when its object is destroyed, so it can tell a destroyed window
        // from a hidden one, which a plain pointer can't.
        const QPointer<frmAbout> vieja(ventana);
        caso.cerrar(ventana);
        // The window no longer counts as open as soon as it is closed, even before it is
        // destroyed.
        EXPECT_EQ(acerca.Abierta(), nullptr) << caso.como;
        // No event loop is running around the test to carry out the deferred delete, so it is
        // delivered by hand; the check for null below depends on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vieja.isNull()) << caso.como;

        frmAbout* nueva = F12();
        ASSERT_NE(nueva, nullptr) << caso.como;
        EXPECT_EQ(nueva->geometry(), kLugar) << caso.como;
        EXPECT_EQ(En<QLabel>(nueva, "lblVersion")->text(), QStringLiteral("Versión 1.7"));
        // The next case must start without an open window, or F12 would bring this one back and
        // not load a new one.
        nueva->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(AboutsVivos(), 0);
    EXPECT_TRUE(form1.isVisible());
    EXPECT_FALSE(despacho.Terminado());
}

TEST_F(frmAboutTest, SystemInfoStartsTheProgramTheRegistryNamesAndTheWindowStaysOpen) {
    const struct {
        const char* caso;
        std::function<void()> preparar;
        const char* iniciado;
    } casos[] = {
        {"first key",
         [this] {
             // This value carries a closing NUL, as REG_SZ data commonly does, and the path
             // started must come without it. The second case stores its value without one, and
             // both forms must work. Here archivo is still unset, so existeArchivo denies this
             // path and the program starts all the same: PATH is used without asking for the file.
             registro.PonerValor(sistema::kRaizMaquinaLocal, kClaveRuta, "PATH",
                                 sistema::kTipoRegSz,
                                 std::string("C:\\Archivos de programa\\msinfo32.exe") + '\0');
         },
         "C:\\Archivos de programa\\msinfo32.exe"},
        {"second key",
         [this] {
             registro.PonerValor(sistema::kRaizMaquinaLocal, kClaveCarpeta, "MSINFO",
                                 sistema::kTipoRegSz, "C:\\Herramientas");
             archivo = "C:\\Herramientas\\MSINFO32.EXE";
         },
         "C:\\Herramientas\\MSINFO32.EXE"},
    };
    for (const auto& caso : casos) {
        // Assigning a fresh registry empties it but keeps the object, to whose address the
        // environment points.
        registro = {};
        iniciados.clear();
        caso.preparar();
        // Nothing closes the window between the rounds, so the second round gets the same one. The
        // registry must therefore be read at each press of the button and not when the window is
        // built.
        frmAbout* ventana = F12();
        ASSERT_NE(ventana, nullptr);
        // No box is expected, but if one came it would be closed and recorded, and the test would
        // fail below without hanging.
        prueba::Cerrador cerrador;
        // Alt+S presses the button and lets it go a moment later.
        QTest::keyClick(ventana, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !iniciados.empty(); })) << caso.caso;
        EXPECT_THAT(iniciados, ElementsAre(caso.iniciado)) << caso.caso;
        EXPECT_TRUE(cerrador.vistos.empty()) << caso.caso;
        EXPECT_EQ(acerca.Abierta(), ventana) << caso.caso;
        EXPECT_EQ(ventana->geometry(), kLugar);
    }
    EXPECT_THAT(juego->llamadas, IsEmpty());
}

TEST_F(frmAboutTest, SystemInfoWithoutTheToolShowsTheBoxAndTheWindowStaysOpen) {
    frmAbout* ventana = F12();
    ASSERT_NE(ventana, nullptr);
    prueba::Cerrador cerrador;
    QStringList botones;
    // Runs while the box is still open, the time at which its buttons can be read.
    cerrador.antesDeCerrar = [&](QMessageBox& cuadro) {
        for (QAbstractButton* boton : cuadro.buttons()) {
            botones << boton->text();
        }
    };
    // The registry is empty, so both lookups fail. A mouse click releases the button at once and
    // returns after the box has closed, so no wait is needed, unlike with Alt+S.
    QTest::mouseClick(En(ventana, "cmdSysInfo"), Qt::LeftButton);
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    EXPECT_EQ(cerrador.vistos[0].texto,
              QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(cerrador.vistos[0].titulo, QStringLiteral("Olvenca"));
    EXPECT_EQ(cerrador.vistos[0].icono, QMessageBox::NoIcon);
    EXPECT_EQ(botones, QStringList{QStringLiteral("Aceptar")});
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_EQ(acerca.Abierta(), ventana);
    EXPECT_EQ(En<QLabel>(ventana, "lblVersion")->text(), QStringLiteral("Versión 1.7"));
}

// The platform's own registry, file lookup and box: on Linux there is no
// registry, so "System Info..." can only say so.
TEST_F(frmAboutTest, OnThisPlatformSystemInfoShowsTheBox) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has a registry";
#endif
    // Without an environment argument Acerca uses the platform's own.
    Acerca delPrograma(form1, despacho);
    // Replaces the fixture's hook, so F12 now opens the window through the local object. The
    // lambda refers to that local, so the hook must not run after the test body ends.
    form1.AlAbrirAcerca([&] { delPrograma.Mostrar(); });
    QTest::keyClick(&form1, Qt::Key_F12);
    frmAbout* ventana = delPrograma.Abierta();
    ASSERT_NE(ventana, nullptr);
    ASSERT_TRUE(Activa(ventana));
    prueba::Cerrador cerrador;
    QTest::keyClick(ventana, Qt::Key_S, Qt::AltModifier);
    // Alt+S lets the button go only after a delay, so the box comes later, from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cerrador.vistos.empty(); }));
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    EXPECT_EQ(cerrador.vistos[0].texto,
              QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(cerrador.vistos[0].titulo, QStringLiteral("Olvenca"));
    EXPECT_EQ(delPrograma.Abierta(), ventana);
    // Closed while delPrograma, which opened it, still exists.
    ventana->close();
}

// Terminar closes the About window with the rest, whichever way it comes.
TEST_F(frmAboutTest, F4EndsTheProgramWithTheAboutWindowOpen) {
    // The recording game only notes Salir(), so the test ends the program itself, in the middle of
    // that call.
    juego->alLlamar = [this](const std::string& llamada) {
        if (llamada == "Salir()") {
            form1.Terminar();
        }
    };
    ASSERT_NE(F12(), nullptr);
    form1.activateWindow();
    ASSERT_TRUE(Activa(&form1));
    QTest::keyClick(&form1, Qt::Key_F4);
    EXPECT_TRUE(despacho.Terminado());
    // Set by the callback given to despacho, so the end of the program also reached the event
    // loop's side.
    EXPECT_TRUE(bucleTerminado);
    EXPECT_FALSE(form1.isVisible());
    EXPECT_EQ(acerca.Abierta(), nullptr);
    // A closed About window may still be a child waiting for deletion, so the loop accepts any
    // that are left but requires them to be hidden.
    for (frmAbout* ventana : form1.findChildren<frmAbout*>()) {
        EXPECT_FALSE(ventana->isVisible());
    }
    // Nothing opens it again.
    QTest::keyClick(&form1, Qt::Key_F12);
    // The hook is still set on the hidden window, yet F12 after the end must not open anything.
    EXPECT_EQ(acerca.Abierta(), nullptr);
}

TEST_F(frmAboutTest, TheCloseBoxOfTheGameWindowEndsItAlsoWhileTheSystemInfoBoxIsOpen) {
    juego->alLlamar = [this](const std::string& llamada) {
        if (llamada == "Salir()") {
            form1.Terminar();
        }
    };
    frmAbout* ventana = F12();
    ASSERT_NE(ventana, nullptr);
    prueba::Cerrador cerrador;
    // Closes the game window from within the box's own event loop: close() leads to Salir(),
    // Salir() to Terminar(), and the box must be hidden by the time close() returns.
    cerrador.antesDeCerrar = [this](QMessageBox& cuadro) {
        form1.close();
        EXPECT_FALSE(cuadro.isVisible());
    };
    QTest::mouseClick(En(ventana, "cmdSysInfo"), Qt::LeftButton);
    ASSERT_EQ(cerrador.vistos.size(), 1U);
    // One entry shows that the close box asks to leave once, although a box and the About window
    // were open as well.
    EXPECT_THAT(juego->llamadas, ElementsAre("Salir()"));
    EXPECT_TRUE(despacho.Terminado());
    // The click handler of this window was still running when the program ended, so the window may
    // be hidden then but not yet destroyed; the pointer is good here because no deferred delete
    // has been delivered.
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_FALSE(form1.isVisible());
}

TEST_F(frmAboutTest, ItsButtonsKeepTheirEnglishCaptionsAndNamesWhateverTheTranslation) {
    prueba::TraduccionExtrana traduccion;
    // Installed before the window is built, so a caption that passed through translation at that
    // moment would come out changed.
    QCoreApplication::installTranslator(&traduccion);
    frmAbout* ventana = F12();
    // Removed before the assertion, so that leaving the test early does not keep the translator in
    // use.
    QCoreApplication::removeTranslator(&traduccion);
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(En<QPushButton>(ventana, "cmdOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(En<QPushButton>(ventana, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    const auto nombre = [ventana](const char* control) {
        return QAccessible::queryAccessibleInterface(En(ventana, control))->text(QAccessible::Name);
    };
    EXPECT_EQ(nombre("cmdOK"), QStringLiteral("OK"));
    // The accessible name leaves out the ampersand that marks the Alt+S shortcut in the caption.
    EXPECT_EQ(nombre("cmdSysInfo"), QStringLiteral("System Info..."));
    // The picture shows no text but can take the focus, so it needs a name of its own for a screen
    // reader.
    EXPECT_EQ(nombre("picIcon"), QStringLiteral("Velero"));
}

}  // namespace
}  // namespace olvenca::ui

// The program's start as Main wires it: the splash, then the game window with
// its About window behind F12.
#include "app/Module1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/frmAbout.h"

namespace olvenca {
namespace {

TEST(Module1, MainOpensTheGameWindowWhoseF12OpensTheOneAboutWindow) {
    ui::Despacho despacho([] {});
    const std::unique_ptr<ui::Form1> form1 = Module1::Main(despacho);
    ASSERT_NE(form1, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form1.get(); }));
    // Both presses go straight to the game window, although the first one opens another window
    // over it. The second must find the open About window and not build a new one.
    QTest::keyClick(form1.get(), Qt::Key_F12);
    QTest::keyClick(form1.get(), Qt::Key_F12);
    const QList<ui::frmAbout*> abiertas = form1->findChildren<ui::frmAbout*>();
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_TRUE(abiertas[0]->isVisible());
    EXPECT_EQ(abiertas[0]->geometry(), QRect(156, 129, 382, 237));
    EXPECT_EQ(abiertas[0]->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Versión 1.7"));
    form1->Terminar();
    EXPECT_FALSE(abiertas[0]->isVisible());
}

// Finds game windows by object name among the top-level widgets, so a test can see one that Main
// has built but not yet returned.
std::vector<QWidget*> Ventanas1() {
    std::vector<QWidget*> halladas;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (ventana->objectName() == QLatin1String("Form1")) {
            halladas.push_back(ventana);
        }
    }
    return halladas;
}

TEST(Module1, TheGameWindowIsBuiltWhileTheSplashShowsAndAKeyThrowsItAwayUnshown) {
    ui::Despacho despacho([] {});
    bool preparada = false;
    bool mostrada = false;
    // Set before Main is called, because Main does not return while the splash is up; the lambda
    // runs inside the splash's own event loop.
    QTimer::singleShot(400, [&] {
        const std::vector<QWidget*> ventanas = Ventanas1();
        preparada = ventanas.size() == 1;
        mostrada = preparada && ventanas[0]->isVisible();
        // The splash is the active modal widget at this moment. The key makes Main return null and
        // give up the window it had prepared.
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_A);
    });
    const std::unique_ptr<ui::Form1> form1 = Module1::Main(despacho);
    EXPECT_TRUE(preparada);
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(form1, nullptr);
    // Without the reset, the window built for the tick outlived the splash.
    EXPECT_TRUE(Ventanas1().empty());
}

}  // namespace
}  // namespace olvenca

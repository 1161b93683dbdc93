// The program's start as Main wires it: the splash, then the game window with
// its About window behind F12.
#include "app/Module1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "ui/frmAbout.h"

namespace olvenca {
namespace {

TEST(Module1, MainOpensTheGameWindowWhoseF12OpensTheOneAboutWindow) {
    ui::Despacho despacho([] {});
    const std::unique_ptr<ui::Form1> form1 = Module1::Main(despacho);
    ASSERT_NE(form1, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form1.get(); }));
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

}  // namespace
}  // namespace olvenca

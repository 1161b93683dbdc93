/*
 * Runs a real splash window through its timer, its keys and its mouse clicks. The fixture gives
 * the splash a callback that counts the games opened, shows it and waits until it is exposed. The
 * tests then cut its timer to 1 ms instead of waiting out the 1500 ms. A tick ends the dialog as
 * accepted with a count of one, while a key that types a character ends it as rejected with a
 * count of zero.
 */
#include "ui/frmSplash.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace olvenca::ui {
namespace {

// A splash that is showing, with a short timer.
class SplashTest : public ::testing::Test {
  protected:
    SplashTest() : splash([this] { ++juegosAbiertos; }) {
        timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
        splash.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&splash));
    }

    // Declared before the splash, so it is initialised before the callback can reach it and
    // destroyed after the splash.
    int juegosAbiertos = 0;
    frmSplash splash;
    QTimer* timer = nullptr;
};

TEST_F(SplashTest, ShowsTheVersionWithoutCaptionAndItsTimerOpensTheGame) {
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Version 1.7.17"));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1500);
    EXPECT_EQ(juegosAbiertos, 0);
    // Restarts the running timer and overwrites its interval, so the check for 1500 has to come
    // first.
    timer->start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return juegosAbiertos == 1; }));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST_F(SplashTest, RightAlignedLabelsKeepTheirRightEdge) {
    const QRect plataforma = splash.findChild<QLabel*>(QStringLiteral("lblPlatform"))->geometry();
    const QRect version = splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->geometry();
    // QRect::right() is left + width - 1, so 456 is the last pixel column inside the label.
    EXPECT_EQ(plataforma.right(), 456);
    EXPECT_EQ(version.right(), 456);
}

TEST_F(SplashTest, KeysThatTypeNoCharacterAndClicksChangeNothing) {
    for (Qt::Key tecla : {Qt::Key_Left, Qt::Key_Down, Qt::Key_F1, Qt::Key_Shift}) {
        QTest::keyClick(&splash, tecla);
    }
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible());
    timer->start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return juegosAbiertos == 1; }));
}

class SplashKeyTest : public SplashTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(SplashKeyTest, AKeyThatTypesACharacterClosesItAndNoGameOpens) {
    timer->start(1);  // a tick that still came would open the game at once
    QTest::keyClick(&splash, GetParam());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Rejected);
    EXPECT_FALSE(timer->isActive());
    // Many of its intervals go by, and no game opens.
    QTimer sonda;
    QSignalSpy tics(&sonda, &QTimer::timeout);
    // The probe shares the event loop and the 1 ms interval, so its ticks prove that the loop was
    // delivering timeouts.
    sonda.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tics.count() >= 10; }));
    EXPECT_EQ(juegosAbiertos, 0);
}

// Return, Escape and Backspace belong here because they type control characters: 13, 27 and 8.
INSTANTIATE_TEST_SUITE_P(Keys, SplashKeyTest,
                         ::testing::Values(Qt::Key_A, Qt::Key_7, Qt::Key_Period, Qt::Key_Space,
                                           Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace));

}  // namespace
}  // namespace olvenca::ui

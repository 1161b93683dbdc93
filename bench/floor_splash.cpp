// The splash's floor: a plain Qt Widgets program, no game logic, that shows
// exactly the splash's picture: a frameless splash-screen window with its
// dialog border, the frame, the cloud and the texts in their Arial fonts, each
// label with its own font, as a hand-written Qt program would build it.
// bench/run compares its screenshot with the splash's, so it can't get cheaper
// by drawing less.
#include <qdrawutil.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

const QStringList kArial{"Arial", "Liberation Sans", "DejaVu Sans"};

class Splash final : public QWidget {
  public:
    Splash() { setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint); }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette(), false);
    }
};

QLabel* Label(QWidget* parent, const QString& text, int pixels, bool bold, QRect place,
              Qt::Alignment alignment, bool fit) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    QFont font;
    font.setFamilies(kArial);
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    label->setFont(font);
    if (fit) {  // sized to its text, keeping the edge it is aligned to
        label->adjustSize();
        if (alignment & Qt::AlignRight) {
            label->move(place.right() + 1 - label->width(), place.top());
        }
    }
    return label;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Splash window;
    window.setWindowTitle(QStringLiteral("Olvenca"));
    window.setFixedSize(7380 / 15 + 4, 4245 / 15 + 4);  // client area and border

    auto* client = new QWidget(&window);
    client->setGeometry(2, 2, 7380 / 15, 4245 / 15);
    auto* frame = new QFrame(client);
    frame->setGeometry(10, 4, 472, 270);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label(frame, QStringLiteral("Con licencia para jugar en esta computadora"), 11, false,
          QRect(8, 16, 457, 17), Qt::AlignRight, false);
    Label(frame, QStringLiteral("Brenzor™"), 24, true, QRect(157, 47, 133, 29), Qt::AlignLeft,
          true);
    auto* logo = new QLabel(frame);
    logo->setGeometry(24, 53, 121, 159);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/olvenca/nube.png")));
    Label(frame, QStringLiteral("Olvenca"), 37, true, QRect(160, 76, 228, 44), Qt::AlignLeft, true);
    Label(frame, QStringLiteral("Para Windows 95/98/NT/2000/XP"), 16, true,
          QRect(211, 156, 246, 19), Qt::AlignRight, true);
    Label(frame, QStringLiteral("Version 1.7.17"), 16, true, QRect(394, 180, 63, 19),
          Qt::AlignRight, true);
    Label(frame, QStringLiteral("Copyright © 2003"), 11, false, QRect(304, 204, 161, 17),
          Qt::AlignLeft, false);
    Label(frame, QStringLiteral("Brenzor"), 11, false, QRect(304, 218, 161, 17), Qt::AlignLeft,
          false);
    Label(frame, QString(), 11, false, QRect(10, 244, 457, 13), Qt::AlignLeft, false);

    window.show();
    window.activateWindow();
    return QApplication::exec();
}

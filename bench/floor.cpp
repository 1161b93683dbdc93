// The floor of the whole-program benchmark: the cheapest Qt Widgets program of
// the game window's shape. A main window with the same client size, the same
// number of labels (200 grid cells, 40 digits and 7 others), the same menus
// and two timers, one of them ticking every second into an empty slot. No
// engine, no pictures, no fonts of its own, no splash.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kClientWidth = 710;
constexpr int kClientHeight = 637;
constexpr int kCellStep = 24;
constexpr int kCellSide = 25;

QLabel* Label(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, height);
    return label;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    auto* client = new QWidget(&window);
    client->setFixedSize(kClientWidth, kClientHeight);
    window.setCentralWidget(client);

    // The seven other labels of the game window: title picture, status and
    // message lines, the two grid headings, the ship banner, the bottom line.
    Label(client, QString(), 16, 16, 241, 137);
    Label(client, QString(), 264, 32, 321, 25);
    Label(client, QString(), 264, 80, 153, 25);
    Label(client, QStringLiteral("Mis barcos"), 40, 160, 185, 41);
    Label(client, QStringLiteral("Tus barcos"), 384, 160, 177, 41);
    Label(client, QString(), 0, 496, 637, 103);
    Label(client, QStringLiteral("Para conocer los trucos"), 0, 616, 713, 17);

    for (int k = 0; k < 10; ++k) {
        const QString digit = QString::number(k);
        Label(client, digit, 32 + kCellStep * k, 200, 17, 25);
        Label(client, digit, 320 + kCellStep * k, 200, 17, 25);
        Label(client, digit, 8, 232 + kCellStep * k, 17, 25);
        Label(client, digit, 296, 232 + kCellStep * k, 17, 25);
    }
    for (int i = 0; i < 100; ++i) {
        const int x = kCellStep * (i % 10);
        const int y = 232 + kCellStep * (i / 10);
        Label(client, QString(), 24 + x, y, kCellSide, kCellSide);
        Label(client, QString(), 312 + x, y, kCellSide, kCellSide);
    }

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Archivo"));
    file->addAction(QStringLiteral("Reiniciar"));
    file->addAction(QStringLiteral("Salir"))->setShortcut(Qt::Key_F4);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Ayuda"));
    help->addAction(QStringLiteral("Ayuda"))->setShortcut(Qt::Key_F1);
    help->addAction(QStringLiteral("Evolución"))->setShortcut(Qt::Key_F8);
    help->addAction(QStringLiteral("Acerca del Autor"))->setShortcut(Qt::Key_F12);
    window.menuBar()->addAction(QStringLiteral("Trucos"))->setVisible(false);

    QTimer timer1;
    timer1.setInterval(1000);
    QObject::connect(&timer1, &QTimer::timeout, [] {});
    timer1.start();
    QTimer timer2;
    timer2.setInterval(1000);

    window.show();
    return QApplication::exec();
}

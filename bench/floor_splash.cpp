// The splash's floor: the cheapest Qt Widgets window of the splash's size and
// kind (frameless, a splash screen), with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window.setFixedSize(7380 / 15 + 4, 4245 / 15 + 4);  // client area and border of the splash
    window.show();
    return QApplication::exec();
}

// The same-picture floor: a plain Qt Widgets program, no game logic, that
// shows exactly the picture of the game window when it opens: the same kinds
// of widgets at the same places, with the same frames, colours, fonts,
// pictures and icon, built the plain way (one palette and one font per
// widget, as a hand-written Qt program would). bench/run compares its
// screenshot with the game's, so it can't get cheaper by drawing less.
//
// With --tras-espera it does, the plain way, what the game does before its
// window opens after the splash: it builds the window and draws every text
// of it in its font off the screen (so the first paint finds the fonts loaded
// and the glyphs rendered) while a first window shows; at that window's end
// (FinDeLaEspera) it closes it and shows the game window. With --sin-relojes
// no timer runs, as in the player's turn.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace {

// Families are tried in order, so the first one installed is used. The size is in pixels, which
// keeps text the same height whatever the screen's DPI.
QFont Font(const QStringList& families, int pixels, bool bold = false, bool italic = false) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    return font;
}

const QStringList kDialog{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
const QStringList kTahoma{"Tahoma", "Liberation Sans", "DejaVu Sans"};
const QStringList kComic{"Comic Sans MS", "Comic Neue", "DejaVu Sans"};
const QStringList kTechnical{"Technical", "Liberation Sans Narrow", "DejaVu Sans"};

// Text and background of one widget; a disabled one keeps the grey text.
void Colour(QWidget* widget, const QColor& text, const QColor& background) {
    // Starts from the palette the widget already has and changes just these entries. The
    // three-argument calls name the Active and Inactive groups and leave Disabled alone; the
    // two-argument call sets all groups.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    // Without this a child widget would leave its Window colour unpainted and show its parent's
    // background.
    widget->setAutoFillBackground(true);
}

// Every text of the window drawn once in its widget's font, off the screen.
[[gnu::noinline]] void PrepararTextos(QMainWindow& window) {
    QImage sheet(window.centralWidget()->size(), QImage::Format_RGB32);
    QPainter painter(&sheet);
    const auto write = [&](const QWidget* widget, const QString& text) {
        if (!text.isEmpty()) {
            painter.setFont(widget->font());
            painter.drawText(QRect(QPoint(), widget->size()), Qt::AlignLeft | Qt::AlignTop, text);
        }
    };
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        write(label, label->text());
    }
    for (const QAbstractButton* button : window.centralWidget()->findChildren<QAbstractButton*>()) {
        write(button, button->text());
    }
    for (const QAction* action : window.menuBar()->actions()) {
        write(window.menuBar(), action->text());
    }
}

// The first window's end: it goes, the game window shows.
[[gnu::noinline]] void FinDeLaEspera(QWidget& first, QMainWindow& window) {
    first.close();
    window.show();
    window.raise();
    window.activateWindow();
}

// Returns the pointer with its own type, so a caller can go straight on to calls such as setPixmap
// that QWidget lacks.
template <typename W>
W* Place(W* widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool afterWait = arguments.contains(QStringLiteral("--tras-espera"));
    const bool timers = !arguments.contains(QStringLiteral("--sin-relojes"));
    QApplication::setFont(Font(kDialog, 11));
    QIcon icon;
    icon.addFile(QStringLiteral(":/olvenca/icono16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/olvenca/icono32.png"), QSize(32, 32));
    QApplication::setWindowIcon(icon);

    const QPalette desktop = QApplication::palette();
    const QColor blue(0, 0, 255);
    const QColor windowText = desktop.color(QPalette::WindowText);
    const QColor buttonFace = desktop.color(QPalette::Button);
    const QColor buttonText = desktop.color(QPalette::ButtonText);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral(OLVENCA_TITULO));
    window.setWindowIcon(icon);
    window.setFont(Font(kDialog, 11));

    auto* client = new QWidget(&window);
    client->setFixedSize(710, 637);
    Colour(client, windowText, blue);
    window.setCentralWidget(client);

    auto* title = Place(new QLabel(client), 16, 16, 241, 137);
    title->setPalette(desktop);
    title->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->setPixmap(QPixmap(QStringLiteral(":/olvenca/titulo.png")));
    title->setFocusPolicy(Qt::StrongFocus);

    const auto label = [&](int x, int y, int w, int h, const QColor& text, const QFont& font) {
        auto* l = Place(new QLabel(client), x, y, w, h);
        Colour(l, text, blue);
        l->setFont(font);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    label(264, 32, 321, 25, QColor(255, 192, 128), Font(kComic, 12));
    label(264, 80, 153, 25, QColor(224, 224, 224), Font(kTahoma, 12));
    Place(new QLineEdit(client), 472, 96, 89, 25)->hide();
    Place(new QPushButton(QStringLiteral("enter"), client), 472, 128, 89, 17)->hide();

    const QFont technical = Font(kTechnical, 37, false, true);
    auto* mine = Place(new QLabel(QStringLiteral("Mis barcos"), client), 40, 160, 185, 41);
    Colour(mine, QColor(255, 255, 128), blue);
    mine->setFont(technical);
    mine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label(384, 160, 177, 41, QColor(255, 255, 128), technical)
        ->setText(QStringLiteral("Tus barcos"));

    const QColor highlightedText = desktop.color(QPalette::HighlightedText);
    const auto check = [&](const QString& text, int x, int y, int w, int h) {
        auto* c = Place(new QCheckBox(text, client), x, y, w, h);
        Colour(c, highlightedText, blue);
        c->setBackgroundRole(QPalette::Window);
        return c;
    };
    QCheckBox* horizontal = check(QStringLiteral("Horizontal"), 560, 240, 73, 17);
    horizontal->setChecked(true);
    check(QStringLiteral("Ver tamaño de los barcos\ntocados"), 560, 264, 145, 25);
    check(QStringLiteral("Nivel de dificultad alto"), 560, 296, 129, 13);
    Place(new QPushButton(QStringLiteral("Reiniciar"), client), 560, 320, 81, 41)->hide();

    auto* sizes = new QButtonGroup(&window);
    const int optionY[] = {360, 384, 408, 440, 464};
    const int optionHeight[] = {25, 25, 33, 25, 33};
    for (int n = 1; n <= 5; ++n) {
        auto* option = Place(new QRadioButton(QStringLiteral("Barco %1").arg(n), client), 560,
                             optionY[n - 1], 57, optionHeight[n - 1]);
        Colour(option, Qt::white, blue);
        option->setBackgroundRole(QPalette::Window);
        sizes->addButton(option, n);
        option->setChecked(n == 1);
    }

    Place(new QLabel(client), 0, 496, 637, 103)
        ->setPixmap(QPixmap(QStringLiteral(":/olvenca/barcos.png")));
    auto* site = Place(new QLabel(client), 0, 616, 713, 17);
    Colour(site, QColor(192, 0, 0), buttonFace);
    site->setFont(Font(kTahoma, 13));
    site->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    site->setText(QStringLiteral("Para conocer los trucos, visite www.brenzor.example"));
    horizontal->setFocus();

    const QFont digits = Font(kTahoma, 24);
    for (int k = 0; k < 10; ++k) {
        const int places[4][2] = {
            {32 + 24 * k, 200}, {320 + 24 * k, 200}, {8, 232 + 24 * k}, {296, 232 + 24 * k}};
        for (const auto& place : places) {
            auto* digit = Place(new QLabel(QString::number(k), client), place[0], place[1], 17, 25);
            Colour(digit, QColor(255, 0, 0), blue);
            digit->setFont(digits);
            digit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    for (const int left : {24, 312}) {
        for (int i = 0; i < 100; ++i) {
            auto* cell =
                Place(new QLabel(client), left + 24 * (i % 10), 232 + 24 * (i / 10), 25, 25);
            cell->setFrameStyle(QFrame::Box | QFrame::Plain);
            cell->setLineWidth(1);
            cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            Colour(cell, buttonText, buttonFace);
        }
    }
    // The frame of the left-hand grid.
    for (const QRect& line : {QRect(32, 232, 233, 1), QRect(24, 232, 1, 241),
                              QRect(24, 472, 241, 1), QRect(264, 232, 1, 241)}) {
        auto* l = new QWidget(client);
        l->setGeometry(line);
        Colour(l, windowText, windowText);
    }

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Archivo"));
    file->addAction(QStringLiteral("Reiniciar"));
    file->addAction(QStringLiteral("Salir"))->setShortcut(Qt::Key_F4);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Ayuda"));
    help->addAction(QStringLiteral("Ayuda"))->setShortcut(Qt::Key_F1);
    help->addAction(QStringLiteral("Evolución"))->setShortcut(Qt::Key_F8);
    help->addAction(QStringLiteral("Acerca del Autor"))->setShortcut(Qt::Key_F12);
    window.menuBar()->addAction(QStringLiteral("Trucos"))->setVisible(false);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    QTimer timer1;
    timer1.setInterval(1000);
    QObject::connect(&timer1, &QTimer::timeout, [] {});
    if (timers) {
        timer1.start();
    }
    QTimer timer2;
    timer2.setInterval(1000);

    QWidget first;
    QTimer end;
    if (afterWait) {
        PrepararTextos(window);
        // The splash's size and dialog colour, nothing drawn on it.
        first.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        first.setFixedSize(496, 287);
        first.setAutoFillBackground(true);
        end.setSingleShot(true);
        end.setInterval(1500);
        QObject::connect(&end, &QTimer::timeout, [&] { FinDeLaEspera(first, window); });
        end.start();
        first.show();
    } else {
        window.show();
    }
    return QApplication::exec();
}

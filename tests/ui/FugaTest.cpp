// The program's whole life in one process, for the leak check: Main with its
// splash, one game played to the end on the program's own engine, the About
// window opened, then F4. Built with AddressSanitizer, LeakSanitizer checks
// at exit that nothing of it was left allocated. Its own binary, because
// ending the program leaves Qt's loops unusable for the rest of the process.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/Module1.h"
#include "engine/Textos.h"
#include "tests/apoyo/Ventanas.h"
#include "ui/Colores.h"

namespace olvenca::ui {
namespace {

// The user's hand, from the moment the game window shows: answers every box,
// reveals the computer's fleet and fires at it until the game is won, opens
// the About window and chooses "Salir" with F4.
class Mano {
  public:
    // Qt never runs a timer's slot inside itself, so the boxes that a step
    // opens are answered by a timer of their own.
    Mano() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Paso(); });
        QObject::connect(&contestador_, &QTimer::timeout, [this] { Contestar(); });
        timer_.start(1);
        contestador_.start(1);
    }

    bool ganada = false;
    bool acercaAbierta = false;
    int cuadros = 0;

  private:
    QWidget* Form1() const {
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (ventana->objectName() == QLatin1String("Form1") && ventana->isVisible()) {
                return ventana;
            }
        }
        return nullptr;
    }
    template <typename Control = QWidget>
    Control* Buscar(const QString& nombre) const {
        return prueba::Buscar<Control>(*form1_, nombre);
    }
    QLabel* Celda(const char* grilla, int i) const { return prueba::Celda(*form1_, grilla, i); }

    void Contestar() {
        auto* cuadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (cuadro != nullptr && cuadro->isVisible()) {
            ganada = ganada || cuadro->windowTitle() == QLatin1String(textos::kTituloHasGanado);
            ++cuadros;
            QTest::keyClick(cuadro, Qt::Key_Return);
        }
    }

    void Paso() {
        if (QApplication::activeModalWidget() != nullptr) {
            return;  // the splash, or a box
        }
        if (form1_ == nullptr) {
            form1_ = Form1();  // null while the splash shows
            if (form1_ == nullptr) {
                return;
            }
            for (const char* reloj : {"Timer1", "Timer2"}) {
                Buscar<QTimer>(QLatin1String(reloj))->setInterval(0);
            }
        }
        if (colocados_ < 5) {
            // Five horizontal ships down the left edge: the sizes come 1 to 5.
            QTest::mouseClick(Celda("Label2", colocados_++ * 20), Qt::LeftButton);
        } else if (barcos_.empty()) {
            Revelar();
        } else if (!ganada) {
            for (int i : barcos_) {
                QLabel* celda = Celda("Label1", i);
                if (celda->palette().color(QPalette::Window) != QColor(255, 0, 0)) {
                    QTest::mouseClick(celda, Qt::LeftButton);  // ignored until it is our turn
                    break;
                }
            }
        } else if (!acercaAbierta) {
            acercaAbierta = true;
            QApplication::setActiveWindow(form1_);
            QTest::keyClick(form1_, Qt::Key_F12);
        } else {
            timer_.stop();
            contestador_.stop();
            QApplication::setActiveWindow(form1_);
            QTest::keyClick(form1_, Qt::Key_F4);
        }
    }

    // The hidden reveal, once the computer's fleet stands.
    void Revelar() {
        if (Buscar(QStringLiteral("Check1"))->isEnabled()) {
            return;  // the computer has not placed its fleet yet
        }
        QTest::mouseClick(Buscar(QStringLiteral("Label4")), Qt::LeftButton);
        Buscar<QAction>(QStringLiteral("mnuCheats"))->trigger();
        Buscar<QLineEdit>(QStringLiteral("Text1"))->setText(QLatin1String(textos::kClaveTrucos));
        QTest::mouseClick(Buscar(QStringLiteral("Command1")), Qt::LeftButton);
        for (int i = 0; i < 100; ++i) {
            if (!Celda("Label1", i)->text().isEmpty()) {
                barcos_.push_back(i);
            }
        }
    }

    QTimer timer_;
    QTimer contestador_;
    QWidget* form1_ = nullptr;
    int colocados_ = 0;
    std::vector<int> barcos_;
};

TEST(ProgramLifetime, StartsPlaysAGameAndQuits) {
    Despacho despacho;  // the program's own: FinPrograma ends the main loop
    Mano mano;
    int estado = -1;
    {
        const std::unique_ptr<Form1> form1 = Module1::Main(despacho);
        ASSERT_NE(form1, nullptr);
        QTimer::singleShot(120'000, [] { QCoreApplication::exit(1); });  // a hang fails
        estado = QApplication::exec();
    }
    EXPECT_EQ(estado, 0);
    EXPECT_TRUE(mano.ganada);
    EXPECT_TRUE(mano.acercaAbierta);
    EXPECT_TRUE(despacho.Terminado());
    EXPECT_GE(mano.cuadros, 15);  // every hit is announced
}

}  // namespace
}  // namespace olvenca::ui

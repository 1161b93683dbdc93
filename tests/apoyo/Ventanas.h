// Finding the controls of a window by object name, for the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>
#include <QWidget>

namespace olvenca::ui::prueba {

// The child of `ventana` of that object name and type; a test failure, and
// nullptr, when it has none.
template <typename Control = QWidget>
Control* Buscar(const QWidget& ventana, const QString& nombre) {
    auto* control = ventana.findChild<Control*>(nombre);
    EXPECT_NE(control, nullptr) << nombre.toStdString();
    return control;
}
template <typename Control = QWidget>
Control* Buscar(const QWidget& ventana, const char* nombre) {
    return Buscar<Control>(ventana, QString::fromLatin1(nombre));
}

// Cell i of a grid of the game window: `grilla` is "Label1" (the left grid)
// or "Label2" (the right one).
inline QLabel* Celda(const QWidget& ventana, const char* grilla, int i) {
    return Buscar<QLabel>(ventana, QStringLiteral("%1(%2)").arg(QLatin1String(grilla)).arg(i));
}

// A base of the fixtures with one window under test: Buscar and Celda on it.
class EnVentana {
  protected:
    // @pre ventana is made before the first search and outlives this object.
    explicit EnVentana(const QWidget& ventana) : ventana_(ventana) {}

    template <typename Control = QWidget, typename Nombre>
    Control* Buscar(const Nombre& nombre) const {
        return prueba::Buscar<Control>(ventana_, nombre);
    }
    QLabel* Celda(const char* grilla, int i) const { return prueba::Celda(ventana_, grilla, i); }

  private:
    const QWidget& ventana_;
};

}  // namespace olvenca::ui::prueba

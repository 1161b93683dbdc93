// The program's application object: Qt's, with the events of the window
// system that a screen reader is not to hear delivered past it (Accesibles.h).
#pragma once

#include <QApplication>

namespace olvenca::ui {

class Aplicacion final : public QApplication {
  public:
    Aplicacion(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace olvenca::ui

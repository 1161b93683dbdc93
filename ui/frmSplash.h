// The start-up window: product, brand and version for 1500 ms, then the game
// window. A key that types a character closes it early, and no game window
// opens.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;

namespace olvenca::ui {

class frmSplash final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kIntervalo = 1500;  // ms from load to the game window

    // Loads the window: sets the version text and starts the timer, whose tick
    // closes the window and then runs abrirJuego.
    explicit frmSplash(std::function<void()> abrirJuego);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    // The tick of Timer1, kIntervalo after the load.
    void FinDelPlazo();

    std::function<void()> abrirJuego_;
    QTimer cierre_;  // Timer1
};

}  // namespace olvenca::ui

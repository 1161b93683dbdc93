// What a click is in these windows: a press and a release of the left button
// over the control. The second press of a double click raises no click, so a
// double click is one shot or one placement.
#pragma once

#include <QLabel>
#include <QObject>

namespace olvenca::ui {

// A label with a click event.
class EtiquetaClic : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clic();

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    // QWidget's default treats the double click as one more press.
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

  private:
    bool presionada_ = false;
};

// A cell of a grid. Only the keys of the grids give it the keyboard focus
// (neither Tab nor a click does); while it has it, it draws a focus frame
// inside its border, and assistive technology knows it as a focusable part of
// the window, named by what it says as it gets the focus.
class CeldaClic final : public EtiquetaClic {
    Q_OBJECT
  public:
    explicit CeldaClic(QWidget* padre);

    // The cell's place, which stays.
    void PonerLugar(const QString& lugar) { lugar_ = lugar; }
    // What the cell shows, in words. The cell's text changes with it, as a
    // text change, which Orca shows in braille and does not speak.
    const QString& Estado() const { return estado_; }
    void PonerEstado(const QString& estado);
    // Its name: what it says as it gets the focus, its state first. Setting
    // it raises no name-change event: Qt 6.4 would send the cell instead of
    // the new text with it, which a screen reader cannot speak; the window
    // announces a change of state itself.
    const QString& Dicho() const { return dicho_; }
    void PonerDicho(const QString& dicho) { dicho_ = dicho; }
    // The cell's text, which braille shows and flat review reads: its place,
    // then what it shows.
    QString Texto() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    // Only the inside changes with the focus: the border, shared with the
    // neighbouring cells, is not repainted, and so neither are they.
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    QString lugar_;
    QString estado_;
    QString dicho_;
};

// Swallows the double-click event of the buttons it is installed on. Without
// it, Qt delivers a double click to a button as a second press, and the
// following release clicks it a second time.
class SinDobleClic final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace olvenca::ui

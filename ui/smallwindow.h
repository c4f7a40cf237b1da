// What the About, Instructions and New High Score windows share: they stay
// above the other windows, have no taskbar entry of their own, take no
// keyboard focus, and open at their stored outer place and size.
#pragma once

#include <QWidget>

class GameWindow : public QWidget {
    Q_OBJECT
  public:
    GameWindow(QWidget* parent, QPoint place);

  protected:
    // Call once the stored layout is set up: its size is the window's outer
    // size, frame included, and its labels size themselves to their text.
    void adoptStoredLayout();
    void showEvent(QShowEvent* event) override;

  private:
    QPoint place_;
};

// The small windows (About, Instructions and New High Score) and what they
// share: they stay above the other windows, have no taskbar entry of their
// own, open at their stored outer place and size, and become the active
// window when shown, until the game's next tick or command makes the main
// window active again.
#pragma once

#include <QWidget>

namespace quillbar {

class SmallWindow : public QWidget {
    Q_OBJECT
  public:
    SmallWindow(QWidget* parent, QPoint place);

  protected:
    // Call once the stored layout is set up: its size is the window's outer
    // size, frame included, it is mirrored when the window reads from right
    // to left, and its labels size themselves to their text.
    void adoptStoredLayout();
    void showEvent(QShowEvent* event) override;

  private:
    QPoint place_;
};

}  // namespace quillbar

// Words for a screen reader to speak at once, wherever the keyboard focus is.
//
// An empty widget that paints nothing and takes neither the focus nor the
// mouse, told to a screen reader as a notification. A screen reader reads a
// notification out when it appears (Orca does; it says nothing of a label
// that changes away from the focus), so each announcement shows the notice
// under its new name. Hidden, it says nothing.
#pragma once

#include <QWidget>

namespace quillbar {

class SpokenNotice : public QWidget {
    Q_OBJECT
  public:
    explicit SpokenNotice(QWidget* parent);

    // Shows the notice with these words; a notice already showing appears
    // again, so that they are spoken too.
    void announce(const QString& words);
    void withdraw();
};

}  // namespace quillbar

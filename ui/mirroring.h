// A window read from right to left (Arabic, Uyghur) is the mirror image of
// the window read from left to right. Qt's right-to-left direction mirrors
// what it lays out itself (the menu bar, a radio button's circle, a slider's
// run, text alignment), but not the controls that a stored layout puts at
// fixed places: those are placed here, each at the mirror image of its
// stored place in its parent.
#pragma once

#include <QPoint>
#include <initializer_list>

class QWidget;

namespace quillbar {

// When CONTAINER reads from right to left, moves the controls of its stored
// layout (its child widgets and, inside each group box, the group's) to the
// mirror image of their places, and keeps them there when the container's
// width changes (a window fitted into its frame): a control's right edge
// lies as far from its parent's right edge as its stored left edge from the
// parent's left one. A widget in KEEP moves with the rest, but what is
// inside it stays as stored (a cross of arrow buttons keeps left on the
// left). Left to right, nothing moves. Call once, after setupUi and before
// the labels are sized to their text.
void mirrorStoredLayout(QWidget* container, std::initializer_list<const QWidget*> keep = {});

// Moves WIDGET to the place its stored layout would give it at STORED: the
// mirror image of STORED's left edge where the window reads from right to
// left, STORED as it is otherwise.
void moveToStoredPlace(QWidget* widget, QPoint stored);

}  // namespace quillbar

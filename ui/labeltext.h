// How every label of the game's windows fits its text: it sizes itself to
// its text, growing and shrinking with it away from where its reading
// starts (its left edge, or its right edge right to left). A line in a
// framed group keeps clear of the group's frame line at its end: where the
// stand-in font runs wider than the font the layout was made for, it is set
// a little tighter, never cut.
#pragma once

class QLabel;
class QWidget;

namespace quillbar {

void sizeToText(QLabel* label);

// Sizes every label inside a window to its text; a hidden one when it is
// first shown.
void sizeLabelsToText(QWidget* window);

}  // namespace quillbar

// How every label of the game's windows fits its text: it sizes itself to
// its text, growing and shrinking with it. A line in a framed group keeps
// clear of the group's right frame line: where the stand-in font runs wider
// than the font the layout was made for, it is set a little tighter, never
// cut.
#pragma once

class QLabel;
class QWidget;

namespace quillbar {

void sizeToText(QLabel* label);

// Sizes every label inside a window to its text; a hidden one when it is
// first shown.
void sizeLabelsToText(QWidget* window);

}  // namespace quillbar

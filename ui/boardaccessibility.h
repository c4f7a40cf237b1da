// What a screen reader learns about the board: it is a picture named "Board",
// and its description sums up the first snake and the items on the board in
// one short sentence, rewritten after every drawing. The description changes
// quietly: a screen reader reads it when asked and is not interrupted by it.
#pragma once

#include <QString>

#include "game.h"

class QWidget;

namespace quillbar {

// Gives the game's own widgets their roles for a screen reader: every board
// view and stored picture (PictureView) shows as a picture, under its
// accessible name, rather than as an empty filler; a SpokenNotice as a
// notification; the New High Score window as a dialog, which a screen reader
// reads out with its description when it becomes active. Call before the
// first one is asked for by a screen reader; calling it again does nothing.
void installAccessibleRoles();

// Where the first snake's head is (column and row counted from 1), which way
// it moves, its length, and how many rabbits (food) and skulls (poison) lie on
// the board.
QString describeBoard(const quillbar::Board& board, const quillbar::SnakeView& snake);

// Sets the board's description when it differs from the one it has.
void updateBoardDescription(QWidget& board, const quillbar::Game& game);

}  // namespace quillbar

// The engine's only way to the windows, the clock and the sound device.
//
// The main window implements this interface; the engine tests implement it
// with a recording fake. Nothing here includes a window toolkit.
#pragma once

#include <cstdint>

#include "mazes.h"
#include "opponents.h"
#include "sounds.h"

namespace quillbar {

// The seven numbers the game shows beside the board.
enum class StatField {
    TimeOne,    // steps of the first snake
    LengthOne,  // length of the first snake
    ScoreOne,   // score of the first snake
    TimeTwo,    // steps of the second snake
    LengthTwo,  // length of the second snake
    ScoreTwo,   // score of the second snake
    BestScore,  // the best score of the session
};

// Whose "Game Over" shows over the board.
enum class GameOverOf {
    PlayerOne,
    PlayerTwo,
    Computer,
};

class Presentation {
  public:
    virtual ~Presentation() = default;

    // Paints all 625 cells from the board before returning. May throw when a
    // picture cannot be read; the engine lets the error pass.
    virtual void drawBoard() = 0;
    virtual void showNumber(StatField field, std::int32_t value) = 0;
    virtual void setGameOverVisible(GameOverOf whose, bool visible) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    // The settings as the player has chosen them at this moment. The game
    // asks afresh at each decision, so a choice changed during a game counts
    // from the next question on.
    virtual Opponent opponent() = 0;
    virtual Maze maze() = 0;
    // Shows the New High Score window without waiting, then sets its score.
    virtual void showHighScoreWindow(std::int32_t score) = 0;
    // Handles every pending input and paint request once; handlers may run
    // nested inside this call.
    virtual void processMessages() = 0;
    // Blocks for the given time; no input, tick or repaint is handled
    // meanwhile (the windows still answer a screen reader's questions).
    virtual void wait(int milliseconds) = 0;
    // A game-over sequence has ended: its blinks, its hold and its best-score
    // checks are done. Sequences may nest (a handler run during a blink can
    // start another); each one ends with this call.
    virtual void gameOverSequenceEnded() = 0;
    // Starts a sound and returns at once.
    virtual void playSound(Sound sound) = 0;
};

}  // namespace quillbar

// The engine's only way to the windows, the clock and the sound device.
//
// The main window implements this interface; the engine tests implement it
// with a recording fake. Nothing here includes a window toolkit.
#pragma once

#include <cstdint>

namespace quillbar {

// The seven statistics fields of the main window.
enum class StatField {
    Time,       // EditTime: steps of the first snake
    Length1,    // EditLength1
    Score,      // EditScore
    Time3,      // EditTime3: steps of the second snake
    Length2,    // EditLength2
    Score2,     // EditScore2
    HighScore,  // EditHighScore
};

// The three game-over labels laid over the board.
enum class GameOverLabel {
    PlayerOne,  // LabelGameOver
    PlayerTwo,  // LabelGameOver2
    Computer,   // LabelGameOver3
};

// The radio buttons that the engine asks. RadioPlayer1 and RadioNoMaze are
// never asked: their being selected means that none of the others of their
// group is.
enum class Radio {
    Player2,    // RadioPlayer2
    Computer,   // RadioComputer: the strong computer
    Computer2,  // RadioComputer2: the weak computer
    Maze1,      // RadioMaze1: Box
    Maze2,      // RadioMaze2: Tunnel
    Maze3,      // RadioMaze3: Blockade
    Maze4,      // RadioMaze4: Twisted
    Maze5,      // RadioMaze5: Spiral
};

enum class Sound {
    Eat,   // "eat.wav"
    Ouch,  // "ouch.wav"
};

class Presentation {
  public:
    virtual ~Presentation() = default;

    // Paints all 625 cells from the board before returning. May throw when a
    // picture cannot be read; the engine lets the error pass.
    virtual void drawBoard() = 0;
    virtual void showNumber(StatField field, std::int32_t value) = 0;
    virtual void setGameOverLabelVisible(GameOverLabel label, bool visible) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual bool isRadioChecked(Radio radio) = 0;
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

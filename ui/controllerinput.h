// Where the main window reads the game controllers from, at every step,
// command and key. The program passes it Controllers; tests pass their own.
#pragma once

#include <functional>

#include "game.h"

namespace quillbar {

class ControllerInput {
  public:
    // Receives each direction read, as a turn of the snake it steers.
    using TurnSink = std::function<void(quillbar::Turn turn)>;
    // Whether "2 Players" is the selected mode.
    using TwoPlayers = std::function<bool()>;

    virtual ~ControllerInput() = default;

    // From now on, the directions read go to SINK, steering the snakes as
    // TWO_PLAYERS says.
    virtual void steer(TurnSink sink, TwoPlayers twoPlayers) = 0;
    // Every controller event since the last reading, in order.
    virtual void poll() = 0;
};

}  // namespace quillbar

// Where the main window reads the game controllers from, at every step,
// command and key. The program passes it Controllers; tests pass their own.
#pragma once

#include <functional>

class ControllerInput {
  public:
    // Receives the code of each direction read, as a key's code.
    using KeySink = std::function<void(int virtualKey)>;
    // Whether "2 Players" is the selected mode.
    using TwoPlayers = std::function<bool()>;

    virtual ~ControllerInput() = default;

    // From now on, the directions read go to SINK, steering the snakes as
    // TWO_PLAYERS says.
    virtual void steer(KeySink sink, TwoPlayers twoPlayers) = 0;
    // Every controller event since the last reading, in order.
    virtual void poll() = 0;
};

// Game controllers: their d-pads and left sticks steer the snakes.
//
// The controllers are read through SDL's game-controller API, which knows
// thousands of them by its mapping database and notices them coming and
// going. The library is loaded when the game first needs it, not when the
// program starts; a machine without it plays without controllers and says
// so once on standard error.
//
// Nothing here runs on a clock of its own: the game reads the controllers at
// every step, command and key (poll()), so a program at rest, before a game
// or paused, never wakes up for them. Each direction read goes to the key
// handler as a turn of the snake it steers, in the order the controllers gave
// them, so the last one before a step counts as for keys.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controllerinput.h"

namespace quillbar {

class Controllers : public ControllerInput {
  public:
    // The library loaded at first need.
    static constexpr const char* kLibrary = "libSDL2-2.0.so.0";
    // How far, of 32767, the left stick must lean before it steers.
    static constexpr int kDeadZone = 12000;

    // Reads nothing before steer() names where the directions go.
    explicit Controllers(std::string library = kLibrary);
    Controllers(TurnSink sink, TwoPlayers twoPlayers, std::string library = kLibrary);
    ~Controllers() override;
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    // Returns at once: a worker thread loads the library and starts its
    // game-controller subsystem, the first time only. The controllers present
    // then are read at the first poll() after that.
    void prepare();
    // prepare() if need be; once SDL has started, every controller event
    // since the last poll, in order: controllers plugged in and out, d-pad
    // presses and stick moves.
    void poll() override;
    void steer(TurnSink sink, TwoPlayers twoPlayers) override;

    // Whether the library was loaded and started; waits for the worker.
    bool available();
    // How many controllers are connected, as the last poll() saw them.
    int connected() const;

  private:
    struct State;
    static void start(State& state);
    // Whether the worker has finished.
    bool ready();
    std::unique_ptr<State> state_;
};

}  // namespace quillbar

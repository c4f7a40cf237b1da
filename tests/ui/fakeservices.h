// What the window tests give the main window to play its sounds on and to
// read game controllers from: a sound output that notes what it was asked
// for, and no controllers. No sound server and no SDL are touched.
#pragma once

#include <vector>

#include "controllerinput.h"
#include "presentation.h"
#include "soundoutput.h"

class FakeSound : public quillbar::SoundOutput {
  public:
    void prepare() override { ++prepared; }
    void play(quillbar::Sound sound) override { played.push_back(sound); }

    int prepared = 0;
    std::vector<quillbar::Sound> played;
};

class NoControllers : public quillbar::ControllerInput {
  public:
    void steer(TurnSink /*sink*/, TwoPlayers /*twoPlayers*/) override {}
    void poll() override {}
};

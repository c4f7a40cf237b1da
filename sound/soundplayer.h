// Plays the game's two sounds from the working directory, in the background.
// One sound at a time: a new one stops the one still playing. A missing or
// unplayable file is silent; so is everything when no sound server answers,
// which the program says once, in one line on standard error.
#pragma once

#include <QObject>

#include <memory>
#include <thread>

#include "presentation.h"

class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Returns at once: a worker thread loads the sound library and opens a
    // stream on the sound server, so that the first sound starts as fast as
    // the others. The first play() does it too, if need be; until then the
    // player costs nothing. Later calls do nothing.
    void prepare();

    // Returns at once: the file is read and played by a worker thread, from
    // the working directory as it is when the worker picks the sound up.
    void play(quillbar::Sound sound);

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

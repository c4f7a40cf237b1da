// Plays the game's two sounds from the working directory, in the background.
// One sound at a time: a new one stops the one still playing. A missing or
// unplayable file is silent; so is everything when no sound server answers,
// which the program says once, in one line on standard error.
#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sounds.h"
#include "soundoutput.h"
#include "soundserver.h"

namespace quillbar {

// Tells the desktop what the game's sound stream is: a game, named by its
// desktop entry and icon (APP_ID), so that a mixer shows it with the game's
// icon and a policy that treats games apart can find it. libpulse reads these
// properties from the environment (PULSE_PROP) when a stream connects, on
// PulseAudio and on PipeWire's Pulse server alike. Call it first thing in
// main(), before any thread runs: changing the environment is not safe once
// another thread may read it. A player's own PULSE_PROP keeps its say.
void describeSoundStream(const char* appId);

// The PULSE_PROP value describeSoundStream() sets: the game's properties,
// then the player's own (FROM_PLAYER, possibly empty), which win over them.
QByteArray soundStreamProperties(const QByteArray& appId, const QByteArray& fromPlayer);

class SoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT
  public:
    // Makes the sound server's part, on the worker thread (loadSoundServer()
    // has its meaning).
    using ServerLoader =
        std::function<std::unique_ptr<SoundServer>(std::string& why, std::string& detail)>;

    // Plays through the desktop's sound server.
    explicit SoundPlayer(QObject* parent = nullptr);
    // Plays through the server that LOAD makes.
    explicit SoundPlayer(ServerLoader load, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Returns at once: a worker thread loads the sound library and opens a
    // stream on the sound server, so that the first sound starts as fast as
    // the others. The first play() does it too, if need be; until then the
    // player costs nothing. Later calls do nothing.
    void prepare() override;

    // Returns at once: the file is read and played by a worker thread, from
    // the working directory as it is when the worker picks the sound up.
    void play(quillbar::Sound sound) override;

  private:
    // Writes to the log what the worker has said since the last time, on the
    // player's own thread: the worker never writes there itself.
    void writeWhatWasSaid();

    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace quillbar

// Plays the game's two sounds from the working directory, in the background.
// One sound at a time: a new one stops the one still playing. A missing or
// unplayable file is silent.
#pragma once

#include <QObject>

#include "presentation.h"

class QSoundEffect;

class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(QObject* parent = nullptr);

    void play(quillbar::Sound sound);

  private:
    QSoundEffect* eat_;
    QSoundEffect* ouch_;
};

/*
 * Creates both effects up front as children of the player, so playing only stops and starts what
 * exists.
 */
#include "soundplayer.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

namespace {

QSoundEffect* makeEffect(const QString& fileName, QObject* parent) {
    auto* effect = new QSoundEffect(parent);
    // The path is made absolute at construction, so a later change of working directory does not
    // affect it.
    effect->setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName)));
    return effect;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent),
      eat_(makeEffect(QStringLiteral("eat.wav"), this)),
      ouch_(makeEffect(QStringLiteral("ouch.wav"), this)) {}

void SoundPlayer::play(quillbar::Sound sound) {
    QSoundEffect* next = sound == quillbar::Sound::Eat ? eat_ : ouch_;
    QSoundEffect* other = next == eat_ ? ouch_ : eat_;
    other->stop();
    next->stop();
    next->play();
}

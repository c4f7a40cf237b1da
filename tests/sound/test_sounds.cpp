// A sound player that neither blocks a play nor its own end when the files
// are FIFOs and no sound server answers. Needs no display and no sound
// server. The WAV reader's own tests are in tests/formats.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "soundplayer.h"

using namespace quillbar;

class TestSounds : public QObject {
    Q_OBJECT

  private slots:
    // The stream is named for the desktop by its entry and icon and marked as
    // a game; what the player set in PULSE_PROP comes last and wins.
    void streamPropertiesNameTheGame_data() {
        QTest::addColumn<QByteArray>("fromPlayer");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray game =
            "media.role=game application.id=io.github.quillbar.Quillbar "
            "application.icon_name=io.github.quillbar.Quillbar";
        QTest::newRow("none") << QByteArray() << game;
        QTest::newRow("blank") << QByteArray(" \t") << game;
        QTest::newRow("the player's own")
            << QByteArray("module-stream-restore.id=x ") << game + " module-stream-restore.id=x";
        QTest::newRow("the player's role wins")
            << QByteArray("media.role=music") << game + " media.role=music";
    }
    void streamPropertiesNameTheGame() {
        QFETCH(QByteArray, fromPlayer);
        QFETCH(QByteArray, expected);
        QCOMPARE(soundStreamProperties("io.github.quillbar.Quillbar", fromPlayer), expected);
    }

    // With FIFOs for both sounds and no sound server, a play returns at once
    // and the player ends at once: its worker ends too, and is not left
    // behind, which the player would say.
    void playerNeverWaitsOnFifosOrAMissingServer() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not answer")));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* name : {"eat.wav", "ouch.wav"}) {
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0600), 0);
        }
        const QString startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const bool serverSet = qEnvironmentVariableIsSet("PULSE_SERVER");
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + dir.filePath("no-server")));

        QElapsedTimer timer;
        timer.start();
        {
            SoundPlayer player;
            for (int i = 0; i < 20; ++i) {
                player.play(i % 3 == 0 ? quillbar::Sound::Ouch : quillbar::Sound::Eat);
            }
            QTest::qWait(100);  // let the worker meet the FIFOs
        }
        const qint64 elapsed = timer.elapsed();

        if (serverSet) {
            qputenv("PULSE_SERVER", server);
        } else {
            qunsetenv("PULSE_SERVER");
        }
        QVERIFY(QDir::setCurrent(startDir));
        QVERIFY2(elapsed < 2000, qPrintable(QString("took %1 ms").arg(elapsed)));
    }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "test_sounds.moc"

// Plays sounds through the game's SoundPlayer the way a game does, and checks
// a recording of what the sound server played.
//
//   sound_driver tones DIR      writes the test sounds eat.wav and ouch.wav
//   sound_driver play LOG       plays the script below from the working directory,
//                               and logs when each sound was asked for
//   sound_driver check RECORDING CHANNELS RATE LOG
//                               checks a recording, channel by channel
//   sound_driver play-files     plays eat.wav, then ouch.wav, from the working
//                               directory, as a game does
//   sound_driver levels RECORDING CHANNELS RATE DIR
//                               compares a recording of play-files, channel by
//                               channel, with DIR/eat.wav and DIR/ouch.wav
//   sound_driver rabbit-ahead   the game's main window, its first snake's head
//                               just below a rabbit: the game's own Step eats
//                               it and asks for eat.wav from the working
//                               directory; ends when the window is closed
//
// A recording is the sink's monitor in the sink's own layout, so that no mix
// of the recorder's own changes what the game's stream holds: raw float32le,
// CHANNELS interleaved, RATE frames a second.
//
// The test sounds are steady tones, so a recording shows each one as an
// unbroken run of loud samples: eat.wav 1000 Hz for 0.100 s, ouch.wav 500 Hz
// for 0.420 s, both 22050 Hz mono like the game's own. The eat.wav that
// replaces it during the play lasts 0.300 s at 44100 Hz stereo.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "application.h"
#include "controllers.h"
#include "game_test_access.h"
#include "mainwindow.h"
#include "prepared_board.h"
#include "soundplayer.h"
#include "wavfile.h"

using namespace quillbar;

namespace {

using quillbar::Sound;

constexpr double kEatSeconds = 0.100;
constexpr double kOuchSeconds = 0.420;
constexpr double kLongEatSeconds = 0.300;  // eat.wav as replaced during the play
// A sound counts as heard whole when the recording is this close to its length:
// the server may lose a few milliseconds when it restarts a resampled stream.
// A sound cut off by the next is off by 100 ms or more.
constexpr double kTolerance = 0.040;
// Where a sound cuts another off, the cut falls where the second reached the
// server: both delays waver on a busy machine. Cutting too late, not at all,
// or ignoring the second sound is off by 150 ms or more.
constexpr double kCutTolerance = 0.070;
// Silence shorter than this inside a sound is a tone's zero crossing.
constexpr double kCrossingGap = 0.008;
// Silence shorter than this (and longer than a crossing) is the server
// running dry for a moment on a busy machine: the sound goes on after it.
// Sounds that must be heard apart leave 100 ms of silence between them.
constexpr double kUnderrunGap = 0.050;

void writeTone(const std::string& path, double hertz, double seconds, int rate, int channels) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::vector<char> bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
        }
    };
    auto tag = [&bytes](const char* id) { bytes.insert(bytes.end(), id, id + 4); };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double x = std::sin(2 * std::numbers::pi * hertz * i / rate);
        const auto sample = static_cast<std::int16_t>(std::lround(10000 * x));
        for (int c = 0; c < channels; ++c) {
            put(static_cast<std::uint16_t>(sample), 2);
        }
    }
    // Written aside and renamed, so a play never meets half a file.
    const std::string temporary = path + ".new";
    std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    std::rename(temporary.c_str(), path.c_str());
}

void writeTones(const std::string& dir) {
    writeTone(dir + "/eat.wav", 1000, kEatSeconds, 22050, 1);
    writeTone(dir + "/ouch.wav", 500, kOuchSeconds, 22050, 1);
}

// What the script does, in milliseconds from its start (half a second after
// the player was made). Steps of the game come 200 ms apart; sounds that
// must be heard apart leave 100 ms of silence between them.
enum class Action { Eat, Ouch, LongerEatFile, FifoEatFile };
struct Cue {
    int ms;
    Action action;
};
const std::vector<Cue> kScript = {
    // Five rabbits in a row.
    {0, Action::Eat},
    {200, Action::Eat},
    {400, Action::Eat},
    {600, Action::Eat},
    {800, Action::Eat},
    // A skull.
    {1300, Action::Ouch},
    // A rabbit cuts a skull short: 0.100 s of it and the rabbit, 0.200 s.
    {2100, Action::Ouch},
    {2200, Action::Eat},
    // eat.wav replaced while the game runs: a stream of its format opens.
    {2800, Action::LongerEatFile},
    {2900, Action::Eat},
    // A rabbit starts a rabbit over halfway: 0.150 s and 0.300 s. Ignoring
    // the second would give 0.300 s, queueing it 0.600 s.
    {3500, Action::Eat},
    {3650, Action::Eat},
    // A FIFO named eat.wav is silence, and sound comes back after it.
    {4200, Action::FifoEatFile},
    {4300, Action::Eat},
    {4400, Action::Ouch},
};
constexpr int kScriptEndMs = 5100;

int play(const char* logPath) {
    int argc = 1;
    char name[] = "sound_driver";
    char* argv[] = {name, nullptr};
    writeGameMessagesAsTheyAre();  // as the game does
    QCoreApplication app(argc, argv);
    SoundPlayer player;
    player.prepare();  // as the game does at the player's first key or click
    std::ofstream log(logPath);
    QElapsedTimer clock;
    clock.start();
    double eatSeconds = kEatSeconds;
    int slowest = 0;
    for (const Cue& cue : kScript) {
        QTimer::singleShot(500 + cue.ms, Qt::PreciseTimer, &app, [&, cue] {
            switch (cue.action) {
                case Action::LongerEatFile:
                    writeTone("eat.wav", 1000, kLongEatSeconds, 44100, 2);
                    eatSeconds = kLongEatSeconds;
                    return;
                case Action::FifoEatFile:
                    std::remove("eat.wav");
                    if (::mkfifo("eat.wav", 0600) != 0) {
                        std::perror("mkfifo");
                    }
                    eatSeconds = 0;
                    return;
                case Action::Eat:
                case Action::Ouch: {
                    const bool eat = cue.action == Action::Eat;
                    log << static_cast<double>(clock.nsecsElapsed()) / 1e9 << ' '
                        << (eat ? eatSeconds : kOuchSeconds) << ' ' << (eat ? 1000 : 500)
                        << std::endl;
                    QElapsedTimer timer;
                    timer.start();
                    player.play(eat ? Sound::Eat : Sound::Ouch);
                    slowest = std::max(slowest, static_cast<int>(timer.elapsed()));
                    return;
                }
            }
        });
    }
    QTimer::singleShot(500 + kScriptEndMs, &app, &QCoreApplication::quit);
    QCoreApplication::exec();
    std::printf("slowest play() call: %d ms\n", slowest);
    return slowest < 1000 ? 0 : 1;
}

// A recording: one list of samples per channel, at full scale 1.0.
struct Recording {
    int rate = 0;
    std::vector<std::vector<float>> channels;
};

Recording readRecording(const char* path, int channels, int rate) {
    Recording recording{rate, std::vector<std::vector<float>>(static_cast<std::size_t>(channels))};
    std::ifstream file(path, std::ios::binary);
    std::vector<float> frame(static_cast<std::size_t>(channels));
    while (file.read(reinterpret_cast<char*>(frame.data()),
                     static_cast<std::streamsize>(frame.size() * sizeof(float)))) {
        for (std::size_t c = 0; c < frame.size(); ++c) {
            recording.channels[c].push_back(frame[c]);
        }
    }
    return recording;
}

// Zero crossings per second / 2 over a stretch of samples. Silence inside it
// (an underrun) counts neither to the crossings nor to the length.
double pitch(const std::vector<float>& samples, std::size_t begin, std::size_t end, int rate) {
    constexpr float kSilent = 1e-5f;
    int crossings = 0;
    std::size_t sounding = 0;
    std::optional<float> last;
    for (std::size_t i = begin; i < end; ++i) {
        if (std::abs(samples[i]) < kSilent) {
            continue;
        }
        ++sounding;
        crossings += last && (*last < 0) != (samples[i] < 0) ? 1 : 0;
        last = samples[i];
    }
    return sounding == 0 ? 0 : crossings * rate / (2.0 * static_cast<double>(sounding));
}

// What the recording must show, in order: the length of each unbroken sound,
// and the pitch of its start and of its end. A sound asked for while another
// plays cuts that one off and follows it at once, so the two make one
// unbroken sound.
struct Heard {
    double seconds;
    double hertz;       // at the end
    double startHertz;  // at the start
    bool cut = false;   // one sound cut off by the next
};

std::vector<Heard> expectedFrom(const char* logPath) {
    std::vector<Heard> heard;
    std::ifstream log(logPath);
    double at = 0;
    double seconds = 0;
    double hertz = 0;
    // Of the sound being heard:
    double start = 0;
    double end = -1;
    double endHertz = 0;
    double startHertz = 0;
    while (log >> at >> seconds >> hertz) {
        const bool cuts = at < end;
        if (cuts) {
            heard.pop_back();
        } else {
            start = at;
            startHertz = hertz;
        }
        if (seconds > 0) {
            end = at + seconds;
            endHertz = hertz;
            heard.push_back({end - start, hertz, startHertz, cuts});
        } else {
            if (cuts && at > start) {
                heard.push_back({at - start, endHertz, startHertz, true});
            }
            end = at;
        }
    }
    return heard;
}

// Checks one channel of a recording against what the log says was played:
// how many sounds, in which order, which (by pitch at the start and at the
// end of each) and how long.
bool checkChannel(const std::vector<float>& samples, int rate, const std::vector<Heard>& expected) {
    // Runs of loud samples: one per sound. A short silence inside a run (an
    // underrun) does not split it, and does not count to its length.
    struct Run {
        std::size_t begin, end;
        std::size_t silent = 0;  // samples of underruns inside
        int underruns = 0;
    };
    std::vector<Run> runs;
    const auto crossingGap = static_cast<std::size_t>(kCrossingGap * rate);
    const auto underrunGap = static_cast<std::size_t>(kUnderrunGap * rate);
    constexpr float kLoud = 1000.0f / 32768.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < kLoud) {
            continue;
        }
        if (!runs.empty() && i - runs.back().end <= underrunGap) {
            Run& run = runs.back();
            if (i - run.end > crossingGap) {
                run.silent += i - run.end;
                ++run.underruns;
            }
            run.end = i + 1;
        } else {
            runs.push_back({i, i + 1});
        }
    }
    std::printf("recorded %.2f s, %zu sounds\n", static_cast<double>(samples.size()) / rate,
                runs.size());
    bool ok = runs.size() == expected.size();
    // The pitch over the first and the last 50 ms of a run (all of a shorter one).
    const auto window = static_cast<std::size_t>(rate / 20);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const double seconds = static_cast<double>(run.end - run.begin - run.silent) / rate;
        const double startHertz =
            pitch(samples, run.begin, std::min(run.end, run.begin + window), rate);
        const double hertz =
            pitch(samples, run.end - std::min(run.end - run.begin, window), run.end, rate);
        const double start = static_cast<double>(run.begin - runs[0].begin) / rate;
        bool good = i < expected.size() &&
                    std::abs(seconds - expected[i].seconds) <=
                        (expected[i].cut ? kCutTolerance : kTolerance) &&
                    std::abs(startHertz - expected[i].startHertz) <= 50 &&
                    std::abs(hertz - expected[i].hertz) <= 50;
        std::printf("  at %6.3f s: %.3f s, %4.0f to %4.0f Hz", start, seconds, startHertz, hertz);
        if (run.underruns > 0) {
            std::printf(" (%d underruns)", run.underruns);
        }
        if (i < expected.size()) {
            std::printf("  (want %.3f s, %4.0f to %4.0f Hz)%s", expected[i].seconds,
                        expected[i].startHertz, expected[i].hertz, good ? "" : "  WRONG");
        }
        std::printf("\n");
        ok = ok && good;
    }
    if (!ok) {
        std::printf("the recording does not match: want %zu sounds\n", expected.size());
    }
    return ok;
}

int check(const char* path, int channels, int rate, const char* logPath) {
    const std::vector<Heard> expected = expectedFrom(logPath);
    const Recording recording = readRecording(path, channels, rate);
    bool ok = true;
    for (std::size_t c = 0; c < recording.channels.size(); ++c) {
        std::printf("channel %zu: ", c + 1);
        ok = checkChannel(recording.channels[c], rate, expected) && ok;
    }
    return ok ? 0 : 1;
}

// eat.wav half a second after the player was made, ouch.wav a second later,
// each heard to its end.
int playFiles() {
    int argc = 1;
    char name[] = "sound_driver";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    SoundPlayer player;
    player.prepare();
    QTimer::singleShot(500, Qt::PreciseTimer, &app, [&] { player.play(Sound::Eat); });
    QTimer::singleShot(1500, Qt::PreciseTimer, &app, [&] { player.play(Sound::Ouch); });
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

// What the recording of play-files must hold, on every channel: the two
// files' samples at the gain they have, 1. Played at another rate, a sound
// keeps its power per second, so the sum of its squares grows with the rate;
// its peak stays within a few per cent of the file's. A stream made louder
// (a channel mix with gain, a volume above 100 %) shows as a gain above 1
// and as samples at full scale.
int levels(const char* path, int channels, int rate, const std::string& dir) {
    double fileEnergy = 0;  // per second of recording, at the recording's rate
    double filePeak = 0;
    for (const char* file : {"/eat.wav", "/ouch.wav"}) {
        const std::optional<quillbar::WavSound> sound = quillbar::readWavFile((dir + file).c_str());
        if (!sound) {
            std::printf("cannot read %s%s\n", dir.c_str(), file);
            return 1;
        }
        double energy = 0;
        for (const std::int16_t sample : sound->samples) {
            const double value = sample / 32768.0;
            energy += value * value;
            filePeak = std::max(filePeak, std::abs(value));
        }
        fileEnergy += energy / sound->channels * rate / sound->sampleRate;
    }
    std::printf("the files: peak %.0f, energy %.1f\n", filePeak * 32768, fileEnergy);
    const Recording recording = readRecording(path, channels, rate);
    bool ok = !recording.channels.empty() && !recording.channels[0].empty();
    for (std::size_t c = 0; c < recording.channels.size(); ++c) {
        double energy = 0;
        double peak = 0;
        int fullScale = 0;
        for (const float sample : recording.channels[c]) {
            energy += double{sample} * sample;
            peak = std::max(peak, double{std::abs(sample)});
            fullScale += std::abs(sample) >= 32767.0f / 32768.0f ? 1 : 0;
        }
        const double gain = std::sqrt(energy / fileEnergy);
        const bool good = fullScale == 0 && std::abs(gain - 1) <= 0.1 &&
                          std::abs(peak - filePeak) <= 0.1 * filePeak;
        std::printf("channel %zu: peak %.0f, gain %.3f, %d samples at full scale%s\n", c + 1,
                    peak * 32768, gain, fullScale, good ? "" : "  WRONG");
        ok = ok && good;
    }
    return ok ? 0 : 1;
}

// The first snake five segments long in column 12, its head in row 10 going
// up, and a rabbit in the cell above: the next step eats it. The board holds
// nothing else until then.
int rabbitAhead(int argc, char* argv[]) {
    QApplication app(argc, argv);
    configureApplication(app);
    SoundPlayer sound;
    Controllers controllers;
    const std::unique_ptr<MainWindow> window = createMainWindow(sound, controllers);
    quillbar::GameState& state = quillbar::GameTestAccess(window->game()).state();
    laySnakeUpright(state, 12, 10, 5, quillbar::CellKind::Food);
    window->drawBoard();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "tones" && argc == 3) {
        writeTones(argv[2]);
        return 0;
    }
    if (command == "play" && argc == 3) {
        return play(argv[2]);
    }
    if (command == "check" && argc == 6) {
        return check(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    }
    if (command == "play-files" && argc == 2) {
        return playFiles();
    }
    if (command == "levels" && argc == 6) {
        return levels(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    }
    if (command == "rabbit-ahead" && argc == 2) {
        return rabbitAhead(argc, argv);
    }
    std::fprintf(stderr,
                 "usage: sound_driver tones DIR | play LOG | check RECORDING CHANNELS RATE LOG |"
                 " play-files | levels RECORDING CHANNELS RATE DIR | rabbit-ahead\n");
    return 2;
}

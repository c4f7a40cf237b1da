// Plays sounds through the game's SoundPlayer the way a game does, and checks
// a recording of what the sound server played.
//
//   sound_driver tones DIR      writes the test sounds eat.wav and ouch.wav
//   sound_driver play           plays the script below from the working directory
//   sound_driver check FILE     checks a recording (raw s16le, 44100 Hz, mono)
//
// The test sounds are steady tones, so a recording shows each one as an
// unbroken run of loud samples: eat.wav 1000 Hz for 0.150 s, ouch.wav 500 Hz
// for 0.420 s, both 22050 Hz mono like the game's own. The eat.wav that
// replaces it during the play lasts 0.300 s at 44100 Hz stereo.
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
#include <string>
#include <vector>

#include "soundplayer.h"

namespace {

using quillbar::Sound;

constexpr double kEatSeconds = 0.150;
constexpr double kOuchSeconds = 0.420;
constexpr double kLongEatSeconds = 0.300;  // eat.wav as replaced during the play
constexpr int kRecordRate = 44100;
constexpr double kTolerance = 0.015;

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

// What the script does, in milliseconds from its start. Steps of the game
// come 200 ms apart.
enum class Action { Eat, Ouch, LongerEatFile, FifoEatFile };
struct Cue {
    int ms;
    Action action;
};
const std::vector<Cue> kScript = {
    {0, Action::Eat},
    {200, Action::Eat},
    {400, Action::Eat},
    {600, Action::Eat},
    {800, Action::Eat},    // five rabbits in a row
    {1300, Action::Ouch},  // a skull
    {2100, Action::Ouch},
    {2200, Action::Eat},  // a rabbit cuts the skull short
    {2800, Action::Eat},
    {2850, Action::Eat},  // a rabbit restarts a rabbit
    {3400, Action::LongerEatFile},
    {3500, Action::Eat},  // a file replaced meanwhile
    {4100, Action::FifoEatFile},
    {4200, Action::Eat},   // a FIFO: silence
    {4300, Action::Ouch},  // and sound again after it
};
constexpr int kScriptEndMs = 5000;

// What the recording must show, in order: the length of each unbroken sound,
// and the pitch of its last 0.1 s.
struct Heard {
    double seconds;
    double hertz;
};
const std::vector<Heard> kExpected = {
    {kEatSeconds, 1000},         {kEatSeconds, 1000},         {kEatSeconds, 1000},
    {kEatSeconds, 1000},         {kEatSeconds, 1000},         {kOuchSeconds, 500},
    {0.100 + kEatSeconds, 1000}, {0.050 + kEatSeconds, 1000}, {kLongEatSeconds, 1000},
    {kOuchSeconds, 500},
};

int play() {
    int argc = 1;
    char name[] = "sound_driver";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    SoundPlayer player;
    int slowest = 0;
    for (const Cue& cue : kScript) {
        QTimer::singleShot(cue.ms, Qt::PreciseTimer, &app, [&player, &slowest, cue] {
            switch (cue.action) {
                case Action::LongerEatFile:
                    writeTone("eat.wav", 1000, kLongEatSeconds, 44100, 2);
                    return;
                case Action::FifoEatFile:
                    std::remove("eat.wav");
                    if (::mkfifo("eat.wav", 0600) != 0) {
                        std::perror("mkfifo");
                    }
                    return;
                case Action::Eat:
                case Action::Ouch: {
                    QElapsedTimer timer;
                    timer.start();
                    player.play(cue.action == Action::Eat ? Sound::Eat : Sound::Ouch);
                    slowest = std::max(slowest, static_cast<int>(timer.elapsed()));
                    return;
                }
            }
        });
    }
    QTimer::singleShot(kScriptEndMs, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("slowest play() call: %d ms\n", slowest);
    return slowest < 1000 ? 0 : 1;
}

// Zero crossings per second / 2 over a stretch of samples.
double pitch(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end) {
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    }
    return crossings * kRecordRate / (2.0 * static_cast<double>(end - begin));
}

int check(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    // Runs of loud samples; a gap shorter than 8 ms (a tone's zero crossings)
    // does not split a run.
    struct Run {
        std::size_t begin, end;
    };
    std::vector<Run> runs;
    const std::size_t maxGap = kRecordRate * 8 / 1000;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < 1000) {
            continue;
        }
        if (!runs.empty() && i - runs.back().end <= maxGap) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1});
        }
    }
    std::printf("recorded %.2f s, %zu sounds\n", static_cast<double>(samples.size()) / kRecordRate,
                runs.size());
    bool ok = runs.size() == kExpected.size();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double seconds = static_cast<double>(runs[i].end - runs[i].begin) / kRecordRate;
        const double hertz = pitch(samples, runs[i].end - kRecordRate / 10, runs[i].end);
        const double start = static_cast<double>(runs[i].begin - runs[0].begin) / kRecordRate;
        bool good = i < kExpected.size() &&
                    std::abs(seconds - kExpected[i].seconds) <= kTolerance &&
                    std::abs(hertz - kExpected[i].hertz) <= 50;
        std::printf("  at %6.3f s: %.3f s at %4.0f Hz", start, seconds, hertz);
        if (i < kExpected.size()) {
            std::printf("  (want %.3f s at %4.0f Hz)%s", kExpected[i].seconds, kExpected[i].hertz,
                        good ? "" : "  WRONG");
        }
        std::printf("\n");
        ok = ok && good;
    }
    if (!ok) {
        std::printf("the recording does not match: want %zu sounds\n", kExpected.size());
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "tones" && argc == 3) {
        writeTones(argv[2]);
        return 0;
    }
    if (command == "play" && argc == 2) {
        return play();
    }
    if (command == "check" && argc == 3) {
        return check(argv[2]);
    }
    std::fprintf(stderr, "usage: sound_driver tones DIR | play | check RECORDING\n");
    return 2;
}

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
//
// A recording is the sink's monitor in the sink's own layout, so that no mix
// of the recorder's own changes what the game's stream holds: raw float32le,
// CHANNELS interleaved, RATE frames a second.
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
#include <optional>
#include <string>
#include <vector>

#include "application.h"
#include "soundplayer.h"
#include "wavfile.h"

namespace {

using quillbar::Sound;

constexpr double kEatSeconds = 0.150;
constexpr double kOuchSeconds = 0.420;
constexpr double kLongEatSeconds = 0.300;  // eat.wav as replaced during the play
// A sound counts as heard whole when the recording is this close to its length:
// the server may lose a few milliseconds when it restarts a resampled stream
// on a busy machine. A cut or missed sound is off by far more.
constexpr double kTolerance = 0.020;
// Cutting a sound off takes up to one piece that the player has handed over.
constexpr double kCutTolerance = 0.030;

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
// the player was made). Steps of the game come 200 ms apart.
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
    // A rabbit cuts a skull short.
    {2100, Action::Ouch},
    {2200, Action::Eat},
    // A rabbit starts a rabbit over.
    {2800, Action::Eat},
    {2850, Action::Eat},
    // eat.wav replaced while the game runs.
    {3400, Action::LongerEatFile},
    {3500, Action::Eat},
    // A FIFO named eat.wav is silence, and sound comes back after it.
    {4100, Action::FifoEatFile},
    {4200, Action::Eat},
    {4300, Action::Ouch},
};
constexpr int kScriptEndMs = 5000;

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
    app.exec();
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

// Zero crossings per second / 2 over a stretch of samples.
double pitch(const std::vector<float>& samples, std::size_t begin, std::size_t end, int rate) {
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    }
    return crossings * rate / (2.0 * static_cast<double>(end - begin));
}

// What the recording must show, in order: the length of each unbroken sound,
// and the pitch of its end. A sound asked for while another plays cuts that
// one off and follows it at once, so the two make one unbroken sound.
struct Heard {
    double seconds;
    double hertz;
    bool cut = false;  // one sound cut off by the next
};

std::vector<Heard> expectedFrom(const char* logPath) {
    std::vector<Heard> heard;
    std::ifstream log(logPath);
    double at = 0, seconds = 0, hertz = 0;
    double start = 0, end = -1, endHertz = 0;  // of the sound being heard
    while (log >> at >> seconds >> hertz) {
        const bool cuts = at < end;
        if (cuts) {
            heard.pop_back();
        } else {
            start = at;
        }
        if (seconds > 0) {
            end = at + seconds;
            endHertz = hertz;
            heard.push_back({end - start, hertz, cuts});
        } else {
            if (cuts && at > start) {
                heard.push_back({at - start, endHertz, true});
            }
            end = at;
        }
    }
    return heard;
}

// Checks one channel of a recording against what the log says was played.
bool checkChannel(const std::vector<float>& samples, int rate, const std::vector<Heard>& expected) {
    // Runs of loud samples; a gap shorter than 8 ms (a tone's zero crossings)
    // does not split a run.
    struct Run {
        std::size_t begin, end;
    };
    std::vector<Run> runs;
    const auto maxGap = static_cast<std::size_t>(rate * 8 / 1000);
    constexpr float kLoud = 1000.0f / 32768.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < kLoud) {
            continue;
        }
        if (!runs.empty() && i - runs.back().end <= maxGap) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1});
        }
    }
    std::printf("recorded %.2f s, %zu sounds\n", static_cast<double>(samples.size()) / rate,
                runs.size());
    bool ok = runs.size() == expected.size();
    const auto tail = static_cast<std::size_t>(rate / 10);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double seconds = static_cast<double>(runs[i].end - runs[i].begin) / rate;
        const double hertz = pitch(
            samples, runs[i].end - std::min(tail, runs[i].end - runs[i].begin), runs[i].end, rate);
        const double start = static_cast<double>(runs[i].begin - runs[0].begin) / rate;
        bool good = i < expected.size() &&
                    std::abs(seconds - expected[i].seconds) <=
                        (expected[i].cut ? kCutTolerance : kTolerance) &&
                    std::abs(hertz - expected[i].hertz) <= 50;
        std::printf("  at %6.3f s: %.3f s at %4.0f Hz", start, seconds, hertz);
        if (i < expected.size()) {
            std::printf("  (want %.3f s at %4.0f Hz)%s", expected[i].seconds, expected[i].hertz,
                        good ? "" : "  WRONG");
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
    return app.exec();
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
        double energy = 0, peak = 0;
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
    std::fprintf(stderr,
                 "usage: sound_driver tones DIR | play LOG | check RECORDING CHANNELS RATE LOG |"
                 " play-files | levels RECORDING CHANNELS RATE DIR\n");
    return 2;
}

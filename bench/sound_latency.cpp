// Prints what the game's sound path costs: the delay from SoundPlayer::play()
// to the sound's first sample at the sound server, and the resident memory
// of the player. Run it from a folder holding eat.wav, against a sound server
// whose default sink plays nothing else (bench/sound_latency.sh starts one).
// Usage: sound_latency [PLAYS]
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "soundplayer.h"

using namespace quillbar;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kRate = 44100;
constexpr int kLoud = 200;  // a sample above this is sound, below it silence

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Records the default sink's monitor in 5 ms pieces and keeps, for every
// sample, the moment it reached the server: when the piece holding it was
// read, less what came after it in the piece, less the recording latency.
class Recorder {
  public:
    bool start() {
        const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(5000, &sampleFormat));
        int error = 0;
        stream_ =
            pa_simple_new(nullptr, "Quillbar benchmark", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                          "monitor", &sampleFormat, nullptr, &attr, &error);
        if (stream_ == nullptr) {
            std::fprintf(stderr, "sound_latency: cannot record: %s\n", pa_strerror(error));
            return false;
        }
        thread_ = std::thread([this] { run(); });
        // The first pieces arrive late and in bursts; wait until it settles.
        for (int i = 0; i < 800 && !settled_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    ~Recorder() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        if (stream_ != nullptr) {
            pa_simple_free(stream_);
        }
    }

    // Milliseconds from `since` to the first loud sample that reached the
    // server after it, if one did. The times are good to a few milliseconds,
    // so a sound may seem to start a little before its play.
    std::optional<double> firstSoundAfter(Clock::time_point since) {
        std::lock_guard lock(mutex_);
        for (const Sample& sample : loud_) {
            if (sample.at >= since - std::chrono::milliseconds(5)) {
                return std::chrono::duration<double, std::milli>(sample.at - since).count();
            }
        }
        return std::nullopt;
    }

  private:
    struct Sample {
        Clock::time_point at;
    };

    void run() {
        std::vector<std::int16_t> piece(kRate / 200);
        int error = 0;
        while (!stop_) {
            if (pa_simple_read(stream_, piece.data(), piece.size() * 2, &error) < 0) {
                return;
            }
            const Clock::time_point read = Clock::now();
            const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
            settled_ = settled_ || latency < 30'000;
            for (std::size_t i = 0; i < piece.size(); ++i) {
                if (std::abs(piece[i]) <= kLoud) {
                    ++quietRun_;
                    continue;
                }
                if (quietRun_ > kRate / 50) {  // after 20 ms of silence: a new sound
                    const auto after =
                        std::chrono::microseconds((piece.size() - i) * 1'000'000 / kRate + latency);
                    std::lock_guard lock(mutex_);
                    loud_.push_back({read - after});
                }
                quietRun_ = 0;
            }
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> settled_{false};
    std::mutex mutex_;
    std::vector<Sample> loud_;
    std::size_t quietRun_ = kRate;
};

void printDelays(const char* what, std::vector<double> delays) {
    if (delays.empty()) {
        std::printf("  %-42s no sound reached the server\n", what);
        return;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("  %-42s min %5.1f  median %5.1f  max %5.1f ms  (%zu plays)\n", what,
                delays.front(), delays[delays.size() / 2], delays.back(), delays.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // Memory first, before the recorder brings in anything of its own.
    const long bare = residentKb();
    auto player = std::make_unique<SoundPlayer>();
    player->prepare();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // its stream opens
    const long created = residentKb();
    player->play(quillbar::Sound::Eat);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long played = residentKb();
    player.reset();
    std::printf("sound path memory (resident):\n");
    std::printf(
        "  without a player %ld kB; player with its stream open +%ld kB;"
        " after a first sound +%ld kB\n",
        bare, created - bare, played - bare);

    Recorder recorder;
    if (!recorder.start()) {
        return 1;
    }
    std::vector<double> first;
    std::vector<double> later;
    std::vector<double> calls;
    for (int round = 0; round < 2; ++round) {
        // Each round starts with a new player, which opens its stream on the
        // server when told to get ready, as the game does at the player's
        // first key or click; the game's first sound comes later than this.
        SoundPlayer fresh;
        fresh.prepare();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int i = 0; i < plays; ++i) {
            const Clock::time_point before = Clock::now();
            fresh.play(quillbar::Sound::Eat);
            calls.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - before).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::optional<double> delay = recorder.firstSoundAfter(before);
            if (delay) {
                (i == 0 ? first : later).push_back(*delay);
            }
        }
    }
    // A player asked for a sound before it was told to get ready: it loads
    // the library and opens its stream first, with the lead-in silence.
    std::vector<double> unprepared;
    for (int round = 0; round < 3; ++round) {
        SoundPlayer fresh;
        const Clock::time_point before = Clock::now();
        fresh.play(quillbar::Sound::Eat);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (const std::optional<double> delay = recorder.firstSoundAfter(before)) {
            unprepared.push_back(*delay);
        }
    }
    std::sort(calls.begin(), calls.end());
    std::printf("delay from play() to the first sample at the server (eat.wav, 300 ms apart):\n");
    printDelays("first sound of a player:", first);
    printDelays("first sound, player not made ready:", unprepared);
    printDelays("later sounds:", later);
    std::printf("  the play() call itself: median %.1f us, max %.1f us\n", calls[calls.size() / 2],
                calls.back());
    return 0;
}

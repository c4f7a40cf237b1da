// The pseudo-random source behind Game::randomInt, injected into the game so
// that tests can feed a scripted sequence.
#pragma once

#include <cstdint>
#include <random>

namespace quillbar {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint32_t value) = 0;
    // The next value, 0 <= value < 2^31.
    virtual std::int32_t next() = 0;
};

// The program's generator: a Mersenne twister. It does not seed itself: the
// game seeds it once, when the main window first shows (Game::seedRandom,
// the clock in whole seconds, so two runs in the same second draw alike).
class MersenneRandom final : public RandomSource {
  public:
    void seed(std::uint32_t value) override { engine_.seed(value); }
    std::int32_t next() override { return static_cast<std::int32_t>(engine_() >> 1U); }

  private:
    std::mt19937 engine_{};
};

}  // namespace quillbar

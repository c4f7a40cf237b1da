// The pseudo-random source behind RandomInt, injected into the game so that
// tests can feed a scripted sequence.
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

// The program's generator: a Mersenne twister, seeded once at start-up from
// the clock in whole seconds (two runs in the same second draw alike).
class ClockSeededRandom final : public RandomSource {
  public:
    void seed(std::uint32_t value) override { engine_.seed(value); }
    std::int32_t next() override { return static_cast<std::int32_t>(engine_() >> 1U); }

  private:
    std::mt19937 engine_{};
};

}  // namespace quillbar

// Stand-ins for the windows and the random generator, so that the engine's
// rules can be checked without a display and with exact random draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "presentation.h"
#include "random_source.h"

namespace quillbar::testing {

inline const char* nameOf(StatField field) {
    switch (field) {
        case StatField::TimeOne:
            return "TimeOne";
        case StatField::LengthOne:
            return "LengthOne";
        case StatField::ScoreOne:
            return "ScoreOne";
        case StatField::TimeTwo:
            return "TimeTwo";
        case StatField::LengthTwo:
            return "LengthTwo";
        case StatField::ScoreTwo:
            return "ScoreTwo";
        case StatField::BestScore:
            return "BestScore";
    }
    return "?";
}

inline const char* nameOf(GameOverOf whose) {
    switch (whose) {
        case GameOverOf::PlayerOne:
            return "PlayerOne";
        case GameOverOf::PlayerTwo:
            return "PlayerTwo";
        case GameOverOf::Computer:
            return "Computer";
    }
    return "?";
}

// The questions one pass over a choice asks, in the game's order: it asks
// about each opponent that plays with a second snake, and about each maze
// that has walls. `chosen`'s move, when given, follows its own question.
inline std::vector<std::string> opponentQuestions(std::optional<Opponent> chosen = std::nullopt,
                                                  const std::vector<std::string>& chosenMove = {}) {
    std::vector<std::string> asked;
    for (const Opponent opponent : kOpponents) {
        if (hasSecondSnake(opponent)) {
            asked.emplace_back("ask opponent");
            if (opponent == chosen) {
                asked.insert(asked.end(), chosenMove.begin(), chosenMove.end());
            }
        }
    }
    return asked;
}

inline std::vector<std::string> mazeQuestions() {
    std::vector<std::string> asked;
    for (const Maze maze : kMazes) {
        if (maze != Maze::None) {
            asked.emplace_back("ask maze");
        }
    }
    return asked;
}

// What drawBoard throws when told to fail, as a picture that cannot be read.
struct PictureError : std::runtime_error {
    PictureError() : std::runtime_error("picture could not be read") {}
};

// A presentation that records every call as one line of text:
//   "draw", "show TimeOne 3", "label PlayerOne on", "timer off", "ask maze",
//   "highscore 40", "messages", "wait 50", "game over ends", "sound Eat".
class FakePresentation final : public Presentation {
  public:
    std::vector<std::string> log;
    bool recording = true;

    // The settings the player has chosen; each question reads them afresh.
    void selectOpponent(Opponent opponent) { opponent_ = opponent; }
    void selectMaze(Maze maze) { maze_ = maze; }

    // Runs `action` at the n-th processMessages() call (counted from 1).
    void atMessages(int n, std::function<void()> action) { scripted_[n] = std::move(action); }
    // Runs `action` at every processMessages() call, with its number.
    std::function<void(int)> onEveryMessages;
    // Runs at every drawBoard() call, before it may throw.
    std::function<void()> onDraw;
    // drawBoard() calls from this number on (counted from 1) throw.
    int failDrawFrom = 0;

    int messagesCalls() const { return messagesCalls_; }
    int drawCalls() const { return drawCalls_; }

    // The log with the settings questions left out.
    std::vector<std::string> actions() const {
        std::vector<std::string> result;
        for (const std::string& line : log) {
            if (line.rfind("ask ", 0) != 0) {
                result.push_back(line);
            }
        }
        return result;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& entry : log) {
            n += entry == line ? 1 : 0;
        }
        return n;
    }

    void drawBoard() override {
        ++drawCalls_;
        record("draw");
        if (onDraw) {
            onDraw();
        }
        if (failDrawFrom > 0 && drawCalls_ >= failDrawFrom) {
            throw PictureError();
        }
    }
    void showNumber(StatField field, std::int32_t value) override {
        if (recording) {
            record(std::string("show ") + nameOf(field) + " " + std::to_string(value));
        }
    }
    void setGameOverVisible(GameOverOf whose, bool visible) override {
        if (recording) {
            record(std::string("label ") + nameOf(whose) + (visible ? " on" : " off"));
        }
    }
    void setTimerEnabled(bool enabled) override {
        timerEnabled = enabled;
        record(enabled ? "timer on" : "timer off");
    }
    Opponent opponent() override {
        record("ask opponent");
        return opponent_;
    }
    Maze maze() override {
        record("ask maze");
        return maze_;
    }
    void showHighScoreWindow(std::int32_t score) override {
        record("highscore " + std::to_string(score));
    }
    void processMessages() override {
        const int n = ++messagesCalls_;
        record("messages");
        if (auto it = scripted_.find(n); it != scripted_.end()) {
            it->second();
        }
        if (onEveryMessages) {
            onEveryMessages(n);
        }
    }
    void wait(int milliseconds) override { record("wait " + std::to_string(milliseconds)); }
    void gameOverSequenceEnded() override { record("game over ends"); }
    void playSound(Sound sound) override { record(std::string("sound ") + nameOf(sound)); }

    bool timerEnabled = false;

  private:
    void record(std::string line) {
        if (recording) {
            log.push_back(std::move(line));
        }
    }

    Opponent opponent_ = Opponent::None;
    Maze maze_ = Maze::None;
    std::map<int, std::function<void()>> scripted_;
    int messagesCalls_ = 0;
    int drawCalls_ = 0;
};

// A random source that hands out a scripted list of values and fails the
// test if the engine draws one more than the script holds.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<std::int32_t> values) : values_(values) {}

    void push(std::initializer_list<std::int32_t> values) {
        values_.insert(values_.end(), values.begin(), values.end());
    }
    // Two draws for one placement attempt: x, then y.
    void pushCell(std::int32_t x, std::int32_t y) { push({x, y}); }

    std::size_t remaining() const { return values_.size(); }
    int drawn() const { return drawn_; }
    const std::vector<std::uint32_t>& seeds() const { return seeds_; }

    void seed(std::uint32_t value) override { seeds_.push_back(value); }
    std::int32_t next() override {
        if (values_.empty()) {
            ADD_FAILURE() << "the engine drew random value #" << drawn_ + 1
                          << " but the test scripted only " << drawn_;
            throw std::logic_error("scripted random values ran out");
        }
        ++drawn_;
        const std::int32_t value = values_.front();
        values_.pop_front();
        return value;
    }

  private:
    std::deque<std::int32_t> values_;
    std::vector<std::uint32_t> seeds_;
    int drawn_ = 0;
};

// A random source that repeats a fixed cycle of values for ever and counts
// the draws: for placements that run into the attempt limit.
class CyclingRandom final : public RandomSource {
  public:
    explicit CyclingRandom(std::vector<std::int32_t> cycle) : cycle_(std::move(cycle)) {}
    void seed(std::uint32_t /*value*/) override {}
    std::int32_t next() override {
        const std::int32_t value = cycle_[drawn_ % cycle_.size()];
        ++drawn_;
        return value;
    }
    std::uint64_t drawn() const { return drawn_; }

  private:
    std::vector<std::int32_t> cycle_;
    std::uint64_t drawn_ = 0;
};

}  // namespace quillbar::testing

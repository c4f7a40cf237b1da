// How long one game step takes in each opponent mode, with a presentation
// that does nothing (no drawing, no waits, no sounds). Prints figures only.
//
// The first snake is steered by a cheap generator of its own, so the games
// are real: snakes eat, shrink, run into things and end. When a step ends a
// game (its game-over sequence switches the timer off), a new game is started
// outside the timed region, so the figure is the cost of real steps.
//
// Then the placement of rabbits on a crowded board, the costliest thing a
// step can do: a snake that fills most of the board eats, and the new
// rabbits' attempts are mostly rejected.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "game.h"
#include "game_test_access.h"
#include "presentation.h"
#include "random_source.h"

namespace {

using quillbar::Game;
using quillbar::GameOverOf;
using quillbar::Maze;
using quillbar::Opponent;
using quillbar::Snake;
using quillbar::Sound;
using quillbar::StatField;
using quillbar::Turn;

class SilentPresentation final : public quillbar::Presentation {
  public:
    explicit SilentPresentation(Opponent opponent) : opponent_(opponent) {}

    bool gameOver = false;

    void drawBoard() override {}
    void showNumber(StatField /*field*/, std::int32_t value) override {
        benchmark::DoNotOptimize(value);
    }
    void setGameOverVisible(GameOverOf /*whose*/, bool /*visible*/) override {}
    void setTimerEnabled(bool enabled) override {
        if (!enabled) {
            gameOver = true;
        }
    }
    Opponent opponent() override { return opponent_; }
    Maze maze() override { return Maze::None; }
    void showHighScoreWindow(std::int32_t /*score*/) override {}
    void processMessages() override {}
    void wait(int /*milliseconds*/) override {}
    void gameOverSequenceEnded() override {}
    void playSound(Sound /*sound*/) override {}

  private:
    Opponent opponent_;
};

// A small xorshift generator for the players' keys, apart from the game's
// own random source.
class KeyPicker {
  public:
    std::uint32_t next() {
        state_ ^= state_ << 13U;
        state_ ^= state_ >> 17U;
        state_ ^= state_ << 5U;
        return state_;
    }

  private:
    std::uint32_t state_ = 2463534242U;
};

void BM_GameStep(benchmark::State& state, Opponent opponent) {
    SilentPresentation screen(opponent);
    quillbar::MersenneRandom random;
    random.seed(20240601U);
    Game game(screen, random);
    game.changeLevel(5);
    game.startGame();
    KeyPicker keys;
    static constexpr quillbar::Direction kTurns[] = {
        quillbar::Direction::Up, quillbar::Direction::Right, quillbar::Direction::Down,
        quillbar::Direction::Left};
    std::int64_t games = 1;

    for (auto _ : state) {
        // About one turn in eight steps for each human player.
        const std::uint32_t roll = keys.next();
        if ((roll & 7U) == 0) {
            game.keyPressed(Turn{Snake::One, kTurns[(roll >> 3U) & 3U]});
        }
        if (opponent == Opponent::SecondPlayer && ((roll >> 5U) & 7U) == 0) {
            game.keyPressed(Turn{Snake::Two, kTurns[(roll >> 8U) & 3U]});
        }
        game.gameStep();
        if (screen.gameOver) {
            state.PauseTiming();
            screen.gameOver = false;
            game.startGame();
            ++games;
            state.ResumeTiming();
        }
    }
    state.counters["steps_per_game"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / static_cast<double>(games));
}

BENCHMARK_CAPTURE(BM_GameStep, OnePlayer, Opponent::None)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GameStep, TwoPlayers, Opponent::SecondPlayer)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GameStep, StrongComputer, Opponent::StrongComputer)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GameStep, WeakComputer, Opponent::WeakComputer)->Unit(benchmark::kNanosecond);

// One placement of rabbits at a level (its rabbits per placement) on a board
// where the first snake fills all but `free` cells, as after a long game.
void BM_CrowdedPlacement(benchmark::State& state) {
    const auto level = static_cast<std::int32_t>(state.range(0));
    const auto free = static_cast<std::int32_t>(state.range(1));
    SilentPresentation screen(Opponent::None);
    quillbar::MersenneRandom random;
    random.seed(20240601U);
    Game game(screen, random);
    game.changeLevel(level);
    const quillbar::GameTestAccess inner(game);
    quillbar::Board crowded{};
    std::int32_t cell = 0;
    for (auto& column : crowded) {
        for (auto& kind : column) {
            kind = cell++ < free ? quillbar::CellKind::Empty : quillbar::CellKind::SnakeOne;
        }
    }
    for (auto _ : state) {
        inner.state().board = crowded;
        inner.placeFood();
        benchmark::DoNotOptimize(inner.state().board);
    }
    state.SetLabel("level " + std::to_string(level) + ", " +
                   std::to_string(inner.state().foodPerPlacement) + " per placement, " +
                   std::to_string(free) + " free cells");
}
BENCHMARK(BM_CrowdedPlacement)
    ->Args({4, 25})
    ->Args({4, 300})
    ->Args({1, 25})
    ->Args({1, 500})
    ->Args({5, 25})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

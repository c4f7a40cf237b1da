// Random play: keys, buttons, level, mode and maze changes, Start and Step at
// random moments, also nested inside game-over blinks. After every operation
// the game must still be within its bounds.
#include <random>
#include <sstream>

#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

// Counts the top-level operations of one run; those nested in blinks come on top. About 55 in 100
// are steps, so a full run makes some 5500 of them, well over the third that the test asks for at
// its end.
constexpr int kOperationsPerRun = 10000;
// A nested step can end in a game over whose blinks call duringBlink again. This limit ends that
// recursion: the deepest operation runs at depth 3.
constexpr int kMaxNesting = 3;

// Every cell holds one of the six kinds, every length lies within
// 0..kMaxLength, and heads, tails and the live segments lie on the board.
std::string boundsViolation(const GameState& state) {
    // Problems are gathered as text, so one failure can report several at once, and an empty
    // string means that the state holds.
    std::ostringstream problem;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const int kind = static_cast<int>(at(state.board, x, y));
            if (kind < static_cast<int>(CellKind::Empty) ||
                kind > static_cast<int>(CellKind::SnakeTwo)) {
                problem << "cell (" << x << "," << y << ") holds " << kind << "; ";
            }
        }
    }
    const auto onBoard = [](int v) { return v >= 0 && v < kBoardSize; };
    for (const SnakeState* snake : {&state.snakeOne, &state.snakeTwo}) {
        const char* name = snake == &state.snakeOne ? "first" : "second";
        if (snake->length < 0 || snake->length > kMaxLength) {
            problem << name << " snake's length " << snake->length << "; ";
            // With a length out of range the segment loop below would index past the body arrays,
            // so the rest of this snake is skipped.
            continue;
        }
        if (!onBoard(snake->headX) || !onBoard(snake->headY)) {
            problem << name << " head (" << snake->headX << "," << snake->headY << "); ";
        }
        if (!onBoard(snake->tailX) || !onBoard(snake->tailY)) {
            problem << name << " tail (" << snake->tailX << "," << snake->tailY << "); ";
        }
        // Only the first length entries are live. What lies behind them in the arrays is not
        // judged.
        for (std::size_t i = 0; i < static_cast<std::size_t>(snake->length); ++i) {
            if (!onBoard(snake->bodyX[i]) || !onBoard(snake->bodyY[i])) {
                problem << name << " segment " << i << " (" << snake->bodyX[i] << ","
                        << snake->bodyY[i] << "); ";
                break;
            }
        }
    }
    // Nested operations are checked too, so the flag must also be down while an outer step is
    // still waiting in its blinks.
    if (state.ateFood) {
        problem << "food flag left set; ";
    }
    return problem.str();
}

// The test calls topLevelOperation in a loop, and the game calls back into duringBlink through the
// screen's message hook. Both pick their operation with driver and end in check. The declaration
// order matters: game is built from screen and engineRandom, and inner from game.
class SoakTest : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    FakePresentation screen;
    MersenneRandom engineRandom;
    Game game{screen, engineRandom};
    GameTestAccess inner{game};
    // Chooses the operations, apart from engineRandom, which feeds the game, so both sequences
    // follow from the seed alone.
    std::mt19937 driver;
    int depth = 0;
    int operation = 0;
    int steps = 0;
    int nestedOperations = 0;
    // Set by the first violation. It silences every later check and ends the test's loop, so a run
    // reports only the state where things first went wrong.
    bool failed = false;

    // The distribution includes both ends, hence n - 1: pick(10) gives 0 to 9. n must be at least
    // 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(driver); }
    // Any value of one of the game's choices.
    template <typename Choice, std::size_t N>
    Choice pickFrom(const std::array<Choice, N>& values) {
        return values[static_cast<std::size_t>(pick(static_cast<int>(N)))];
    }

    void check(const char* what) {
        if (failed) {
            return;
        }
        const std::string problem = boundsViolation(inner.state());
        if (!problem.empty()) {
            failed = true;
            ADD_FAILURE() << "seed " << GetParam() << ", operation " << operation << " (" << what
                          << ", depth " << depth << "): " << problem;
        }
    }

    void pressKey() {
        // The eight turns and two keys that are none.
        static constexpr std::optional<Turn> kKeys[] = {Turn{Snake::One, Direction::Left},
                                                        Turn{Snake::One, Direction::Up},
                                                        Turn{Snake::One, Direction::Right},
                                                        Turn{Snake::One, Direction::Down},
                                                        Turn{Snake::Two, Direction::Down},
                                                        Turn{Snake::Two, Direction::Left},
                                                        Turn{Snake::Two, Direction::Right},
                                                        Turn{Snake::Two, Direction::Up},
                                                        std::nullopt,
                                                        std::nullopt};
        game.keyPressed(kKeys[pick(10)]);
    }

    void step() {
        ++steps;
        game.gameStep();
    }

    // One operation at the top level: mostly steps and keys.
    void topLevelOperation() {
        // The limits are cumulative: 55 in 100 are steps, 25 keys, 5 buttons, 4 levels, 4 modes, 5
        // mazes and 2 starts. A roll of 84, for example, is a button.
        const int roll = pick(100);
        const char* what = "";
        if (roll < 55) {
            what = "step";
            step();
        } else if (roll < 80) {
            what = "key";
            pressKey();
        } else if (roll < 85) {
            what = "player-2 button";
            game.steer(Snake::Two, static_cast<Direction>(pick(4)));
        } else if (roll < 89) {
            what = "level";
            game.changeLevel(1 + pick(10));
        } else if (roll < 93) {
            what = "mode";
            screen.selectOpponent(pickFrom(kOpponents));
        } else if (roll < 98) {
            what = "maze";
            screen.selectMaze(pickFrom(kMazes));
        } else {
            what = "start";
            game.startGame();
        }
        check(what);
    }

    // What a user may do while a game-over label blinks.
    void duringBlink() {
        // The depth is tested first, so at the limit no number is drawn from driver. Below it, 8
        // blinks in 100 run an operation.
        if (depth >= kMaxNesting || pick(100) >= 8) {
            return;
        }
        // Raised before the operation, which may itself blink and come back here, and lowered only
        // after check, whose message names the depth.
        ++depth;
        ++nestedOperations;
        const int roll = pick(10);
        const char* what = "";
        if (roll < 4) {
            what = "nested step";
            step();
        } else if (roll < 6) {
            what = "nested start";
            game.startGame();
        } else if (roll < 8) {
            what = "nested key";
            pressKey();
        } else if (roll < 9) {
            what = "nested mode";
            screen.selectOpponent(pickFrom(kOpponents));
        } else {
            what = "nested level";
            game.changeLevel(1 + pick(10));
        }
        check(what);
        --depth;
    }
};

TEST_P(SoakTest, RandomPlayKeepsEveryModeAndMazeWithinBounds) {
    const std::uint32_t seed = GetParam();
    screen.recording = false;
    engineRandom.seed(seed);
    // The unsigned product wraps around, and since the factor is odd, different seeds still give
    // different driver seeds. Seed 0 gives 1.
    driver.seed(seed * 2654435761U + 1U);
    screen.onEveryMessages = [this](int) { duringBlink(); };
    // Each run starts on its own pair of opponent and maze.
    screen.selectOpponent(kOpponents[seed % kOpponents.size()]);
    // The remainder of the seed picks the opponent and the quotient the maze, so the seeds below
    // the product of both counts meet each pair once.
    screen.selectMaze(kMazes[seed / kOpponents.size() % kMazes.size()]);
    game.changeLevel(1 + static_cast<std::int32_t>(seed % 10));
    game.startGame();
    check("first start");

    for (operation = 0; operation < kOperationsPerRun && !failed; ++operation) {
        topLevelOperation();
    }

    // Nested steps count as well. A run cut short by a violation may miss this number too.
    EXPECT_GT(steps, kOperationsPerRun / 3);
    EXPECT_GT(nestedOperations, 0) << "the game-over blinks ran handlers";
}

// Range leaves out its end value and needs both ends in one type, hence the cast of the product.
INSTANTIATE_TEST_SUITE_P(Soak, SoakTest,
                         ::testing::Range(std::uint32_t{0},
                                          static_cast<std::uint32_t>(kOpponents.size() *
                                                                     kMazes.size())));

}  // namespace
}  // namespace quillbar::testing

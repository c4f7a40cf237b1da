// The three game-over sequences and the best score.
#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

using Log = std::vector<std::string>;

enum class Routine { One, Two, Computer };

const char* nameOf(Routine routine) {
    switch (routine) {
        case Routine::One:
            return "One";
        case Routine::Two:
            return "Two";
        case Routine::Computer:
            return "Computer";
    }
    // Reached for a value outside the enumerators. A question mark is not valid in a GoogleTest
    // name, so a new routine needs its own case above.
    return "?";
}

// These spellings must match the labels in the screen log, since gameOverCalls builds the expected
// calls from them.
const char* labelOf(Routine routine) {
    switch (routine) {
        case Routine::One:
            return "PlayerOne";
        case Routine::Two:
            return "PlayerTwo";
        case Routine::Computer:
            return "Computer";
    }
    return "?";
}

void run(const GameTestAccess& inner, Routine routine) {
    switch (routine) {
        case Routine::One:
            inner.gameOverOne();
            break;
        case Routine::Two:
            inner.gameOverTwo();
            break;
        case Routine::Computer:
            inner.gameOverComputer();
            break;
    }
}

class GameOverTest : public EngineTest, public ::testing::WithParamInterface<Routine> {};

TEST_P(GameOverTest, StopsTheTimerBlinksItsLabelThenHoldsStill) {
    const Routine routine = GetParam();
    // Starting with the timer on makes the switching off visible, and a best score of 100 lies
    // above both scores, so the checks after the hold add no calls.
    screen.timerEnabled = true;
    s.highScore = 100;

    run(inner, routine);

    // Messages are handled after every change of the label and not during
    // the two-second hold; the label stays visible at the end, and the end
    // is told last.
    EXPECT_EQ(screen.log, gameOverCalls(labelOf(routine)));
    EXPECT_FALSE(screen.timerEnabled);
    EXPECT_EQ(screen.messagesCalls(), 15);
    EXPECT_EQ(random.drawn(), 0);
}

INSTANTIATE_TEST_SUITE_P(EverySequence, GameOverTest,
                         ::testing::Values(Routine::One, Routine::Two, Routine::Computer),
                         [](const auto& testInfo) { return std::string(nameOf(testInfo.param)); });

struct HighScoreCase {
    const char* name;
    Routine routine;
    std::int32_t highScore;
    std::int32_t scoreOne;
    std::int32_t scoreTwo;
    Log calls;  // what the best-score checks make after the two-second hold
    std::int32_t finalHighScore;
};

class HighScoreTest : public EngineTest, public ::testing::WithParamInterface<HighScoreCase> {};

// The first score is compared with the best score, then the second with the value the first may
// have raised. With best 5 and scores 10 and 20 the best goes to 10 and then 20; with 20 and 10
// the second check finds nothing higher.
TEST_P(HighScoreTest, ChecksTheFirstScoreThenTheSecond) {
    const HighScoreCase& c = GetParam();
    s.highScore = c.highScore;
    s.scoreOne = c.scoreOne;
    s.scoreTwo = c.scoreTwo;

    run(inner, c.routine);

    // The whole log is compared, so an extra, absent or reordered call fails the case.
    EXPECT_EQ(screen.log, gameOverCalls(labelOf(c.routine), c.calls));
    EXPECT_EQ(s.highScore, c.finalHighScore);
    // The checks read the scores and must not reset them.
    EXPECT_EQ(s.scoreOne, c.scoreOne);
    EXPECT_EQ(s.scoreTwo, c.scoreTwo);
}

// In the Computer routine a higher second score becomes the best and is shown but opens no window,
// while the first score still opens one: best 5 with scores 10 and 20 shows both values and opens
// a window for 10 alone. A score equal to the best changes nothing.
const HighScoreCase kHighScoreCases[] = {
    {"EqualScoresSetNothing", Routine::One, 10, 10, 10, {}, 10},
    {"NegativeScoresNeverCount", Routine::Two, 0, -5, -3, {}, 0},
    {"FirstScoreOpensTheWindow", Routine::One, 5, 12, 0, {"show BestScore 12", "highscore 12"}, 12},
    {"FirstPlayerOutWhileTheOtherLeads",
     Routine::One,
     0,
     -5,
     15,
     {"show BestScore 15", "highscore 15"},
     15},
    {"SecondPlayerOutWhileTheOtherLeads",
     Routine::Two,
     0,
     -5,
     15,
     {"show BestScore 15", "highscore 15"},
     15},
    {"ComputersScoreOpensNoWindow", Routine::Computer, 0, -5, 15, {"show BestScore 15"}, 15},
    {"ComputerOutWithPlayerAhead",
     Routine::Computer,
     5,
     20,
     10,
     {"show BestScore 20", "highscore 20"},
     20},
    {"ComputerOutWithBothAheadShowsThePlayers",
     Routine::Computer,
     5,
     10,
     20,
     {"show BestScore 10", "highscore 10", "show BestScore 20"},
     20},
    {"BothAheadEndsAtTheLarger",
     Routine::One,
     5,
     10,
     20,
     {"show BestScore 10", "highscore 10", "show BestScore 20", "highscore 20"},
     20},
    {"BothAheadFirstLarger", Routine::Two, 5, 20, 10, {"show BestScore 20", "highscore 20"}, 20},
    {"BothEqualAndAhead", Routine::One, 5, 20, 20, {"show BestScore 20", "highscore 20"}, 20},
};

INSTANTIATE_TEST_SUITE_P(Cases, HighScoreTest, ::testing::ValuesIn(kHighScoreCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// No opponent is selected, so the step moves the first snake alone and does not refresh ScoreTwo.
// The wall ahead runs the first player's sequence, whose second check still reads the 30: the best
// goes to 10 and then to 30, with a window for each.
TEST_F(EngineTest, OnePlayerGameOverStillCountsTheLeftOverSecondScore) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 7, Direction::Right);  // scores 10 at level 5
    cell(11, 10) = CellKind::Maze;
    s.scoreTwo = 30;  // from the last step in which a second snake moved

    game.gameStep();

    EXPECT_EQ(s.highScore, 30);
    EXPECT_EQ(screen.count("highscore 10"), 1);
    EXPECT_EQ(screen.count("highscore 30"), 1);
}

}  // namespace
}  // namespace quillbar::testing

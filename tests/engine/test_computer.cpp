// The strong and the weak computer opponents.
#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

using Log = std::vector<std::string>;

class ComputerTest : public EngineTest {
  protected:
    int computerOuts() const { return screen.count("label Computer on") / 10; }
};

// ---------------------------------------------------------------------------
// The strong computer steers for FoodX/FoodY: column first, then row.

struct SteeringCase {
    const char* name;
    int foodX;
    int foodY;
    std::int32_t direction;  // before the move; the last move was Up
    int toX;
    int toY;
    std::int32_t moved;
    bool out;
};

class SteeringTest : public ComputerTest, public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(SteeringTest, LaterComparisonsWinAndTheGuardDoesNotHoldThemBack) {
    const SteeringCase& c = GetParam();
    laySnake(s.snakeTwo, CellSnakeTwo, 12, 12, 3, DirUp);  // body below the head
    s.snakeTwo.direction = c.direction;
    s.foodX = c.foodX;
    s.foodY = c.foodY;

    inner.moveStrongComputer();

    EXPECT_EQ(s.snakeTwo.headX, c.toX);
    EXPECT_EQ(s.snakeTwo.headY, c.toY);
    EXPECT_EQ(s.snakeTwo.direction, c.moved);
    EXPECT_EQ(s.snakeTwo.prevDirection, c.moved);
    EXPECT_EQ(computerOuts(), c.out ? 1 : 0);
    EXPECT_EQ(random.drawn(), 0);
}

const SteeringCase kSteeringCases[] = {
    {"FoodLeftInTheRow", 5, 12, DirUp, 11, 12, DirLeft, false},
    {"FoodRightInTheRow", 20, 12, DirUp, 13, 12, DirRight, false},
    {"FoodUpAndLeft", 3, 3, DirUp, 12, 11, DirUp, false},
    {"FoodUpAndRight", 24, 0, DirRight, 12, 11, DirUp, false},
    {"FoodStraightUp", 12, 0, DirLeft, 12, 11, DirUp, false},
    // Food behind the snake: it turns straight into its own second segment.
    {"FoodDownAndRight", 20, 20, DirUp, 12, 13, DirDown, true},
    {"FoodStraightDown", 12, 24, DirUp, 12, 13, DirDown, true},
    // Head on the food cell: the direction stays as the guard left it.
    {"HeadOnFoodKeepsItsDirection", 12, 12, DirLeft, 11, 12, DirLeft, false},
    {"HeadOnFoodAfterTheGuard", 12, 12, DirDown, 12, 11, DirUp, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SteeringTest, ::testing::ValuesIn(kSteeringCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ComputerTest, PartShowsItsNumbersBeforeTheMoveAndPlaysNoSound) {
    laySnake(s.snakeTwo, CellSnakeTwo, 10, 10, 3, DirRight);
    s.timeTwo = 4;
    s.foodX = 11;
    s.foodY = 10;
    cell(11, 10) = CellFood;
    random.pushCell(20, 20);  // food
    random.pushCell(21, 21);  // poison

    inner.moveStrongComputer();

    EXPECT_EQ(screen.log, (Log{"show TimeTwo 5", "show LengthTwo 3", "show ScoreTwo -10", "draw"}));
    EXPECT_EQ(s.snakeTwo.length, 4);
    EXPECT_EQ(s.scoreTwo, -10);
    EXPECT_EQ(random.remaining(), 0U) << "food, then poison";
    EXPECT_EQ(cell(20, 20), CellFood);
    EXPECT_EQ(cell(21, 21), CellPoison);
    EXPECT_FALSE(s.ateFood);
}

TEST_F(ComputerTest, FoodOnItsHeadStaysUntilTheNextPartMarksTheHead) {
    laySnake(s.snakeTwo, CellSnakeTwo, 10, 10, 3, DirRight);
    s.foodX = 11;
    s.foodY = 10;
    cell(11, 10) = CellFood;
    random.pushCell(11, 10);  // the new food lands on the head that just ate
    random.pushCell(0, 0);

    inner.moveStrongComputer();

    EXPECT_EQ(cell(11, 10), CellFood) << "no second write of the head after drawing";
    EXPECT_EQ(s.foodX, 11);

    // Next move: the head is marked first, so nothing is eaten, and with the
    // head on (FoodX, FoodY) the snake keeps its direction.
    inner.moveStrongComputer();
    EXPECT_EQ(s.snakeTwo.headX, 12);
    EXPECT_EQ(s.snakeTwo.length, 4);
    EXPECT_EQ(cell(11, 10), CellSnakeTwo);
    EXPECT_EQ(computerOuts(), 0);

    // The move after that steers back for the food's cell, now its own
    // second segment.
    inner.moveStrongComputer();
    EXPECT_EQ(s.snakeTwo.headX, 11);
    EXPECT_EQ(computerOuts(), 1);
}

TEST_F(ComputerTest, StillSteersForAFoodCellThatNoLongerHoldsFood) {
    laySnake(s.snakeTwo, CellSnakeTwo, 10, 10, 3, DirRight);
    s.foodX = 10;
    s.foodY = 2;  // under a wall, say
    cell(10, 2) = CellMaze;
    for (int i = 0; i < 8; ++i) {
        inner.moveStrongComputer();
    }
    EXPECT_EQ(s.snakeTwo.headY, 2);
    EXPECT_EQ(computerOuts(), 1);
}

// ---------------------------------------------------------------------------
// Poison for the computer

struct ComputerPoisonCase {
    std::int32_t lengthBefore;
    std::int32_t lengthAfter;
    int outs;
};

void PrintTo(const ComputerPoisonCase& c, std::ostream* os) {
    *os << "length " << c.lengthBefore;
}

class ComputerPoisonTest : public ComputerTest,
                           public ::testing::WithParamInterface<ComputerPoisonCase> {};

TEST_P(ComputerPoisonTest, ShortensSilentlyAndEndsTheComputerAtLengthZero) {
    const ComputerPoisonCase& c = GetParam();
    laySnake(s.snakeTwo, CellSnakeTwo, 10, 10, c.lengthBefore, DirRight);
    s.foodX = 20;
    s.foodY = 10;
    cell(11, 10) = CellPoison;
    random.pushCell(3, 3);

    inner.moveStrongComputer();

    EXPECT_EQ(s.snakeTwo.length, c.lengthAfter);
    EXPECT_EQ(computerOuts(), c.outs);
    EXPECT_EQ(screen.count("sound Ouch"), 0);
    EXPECT_EQ(cell(3, 3), CellPoison);
    EXPECT_EQ(random.remaining(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ComputerPoisonTest,
                         ::testing::Values(ComputerPoisonCase{3, 2, 0},
                                           ComputerPoisonCase{1, 0, 1}));

// ---------------------------------------------------------------------------
// The weak computer: Up or Right at random; its Direction is not used.

struct WeakCase {
    const char* name;
    int headX;
    int headY;
    Direction last;
    std::int32_t direction;
    std::int32_t draw;
    int toX;
    int toY;
    std::int32_t directionAfter;
};

class WeakTest : public ComputerTest, public ::testing::WithParamInterface<WeakCase> {};

TEST_P(WeakTest, MovesByItsDrawAndRemembersItAsTheLastMove) {
    const WeakCase& c = GetParam();
    laySnake(s.snakeTwo, CellSnakeTwo, c.headX, c.headY, 3, c.last);
    s.snakeTwo.direction = c.direction;
    random.push({c.draw});

    inner.moveWeakComputer();

    EXPECT_EQ(s.snakeTwo.headX, c.toX);
    EXPECT_EQ(s.snakeTwo.headY, c.toY);
    EXPECT_EQ(s.snakeTwo.prevDirection, c.draw % 2 == 0 ? DirUp : DirRight);
    EXPECT_EQ(s.snakeTwo.direction, c.directionAfter);
    EXPECT_EQ(computerOuts(), 0);
    EXPECT_EQ(random.remaining(), 0U);
}

const WeakCase kWeakCases[] = {
    {"Up", 10, 10, DirUp, DirUp, 0, 10, 9, DirUp},
    {"Right", 10, 10, DirUp, DirLeft, 1, 11, 10, DirLeft},
    {"RightWhileDirectionIsDown", 10, 10, DirRight, DirDown, 1, 11, 10, DirDown},
    // The guard still rewrites the Direction it does not use.
    {"GuardRewritesReversedDirection", 10, 10, DirUp, DirDown, 1, 11, 10, DirUp},
    {"GuardRewritesLeftAfterRight", 10, 10, DirRight, DirLeft, 0, 10, 9, DirRight},
    {"UpAcrossTheTopEdge", 7, 0, DirUp, DirUp, 2, 7, 24, DirUp},
    {"RightAcrossTheRightEdge", 24, 7, DirRight, DirRight, 3, 0, 7, DirRight},
};

INSTANTIATE_TEST_SUITE_P(Cases, WeakTest, ::testing::ValuesIn(kWeakCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---------------------------------------------------------------------------
// The first step of a game

struct FirstStepCase {
    const char* name;
    Opponent mode;
    Maze maze;
    int foodX;
    int foodY;
    std::int32_t weakDraw;
    bool out;
};

class ComputerFirstStepTest : public ComputerTest,
                              public ::testing::WithParamInterface<FirstStepCase> {};

TEST_P(ComputerFirstStepTest, RightMeetsTheSecondSegmentAndUpMeetsTheBlockade) {
    const FirstStepCase& c = GetParam();
    screen.selectOpponent(c.mode);
    screen.selectMaze(c.maze);
    random.push({c.foodX, c.foodY, 22, 12, 0, 0});  // poison clear of every maze; both Up
    game.startGame();
    if (c.mode == Opponent::WeakComputer) {
        random.push({c.weakDraw});
    }

    game.gameStep();

    EXPECT_EQ(computerOuts(), c.out ? 1 : 0);
    EXPECT_EQ(screen.count("label PlayerOne on"), 0);
    EXPECT_EQ(s.timeTwo, 1);
}

const FirstStepCase kFirstStepCases[] = {
    {"StrongFoodRightInItsRow", Opponent::StrongComputer, Maze::None, 20, 21, 0, true},
    {"StrongFoodAbove", Opponent::StrongComputer, Maze::None, 20, 3, 0, false},
    {"StrongUpIntoBlockade", Opponent::StrongComputer, Maze::Blockade, 20, 3, 0, true},
    {"WeakRight", Opponent::WeakComputer, Maze::None, 20, 3, 1, true},
    {"WeakUp", Opponent::WeakComputer, Maze::None, 20, 3, 0, false},
    {"WeakUpIntoBlockade", Opponent::WeakComputer, Maze::Blockade, 20, 3, 0, true},
    {"WeakRightInBlockade", Opponent::WeakComputer, Maze::Blockade, 20, 3, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComputerFirstStepTest, ::testing::ValuesIn(kFirstStepCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ComputerTest, ComputerBroughtInWithoutALaidOutSnakeIsOutAtOnce) {
    random.push({20, 20, 21, 21, 0});
    game.startGame();  // one player
    screen.selectOpponent(Opponent::StrongComputer);

    game.gameStep();

    EXPECT_EQ(computerOuts(), 1);
    EXPECT_EQ(s.snakeTwo.length, 0);
    EXPECT_EQ(s.snakeTwo.headX, 0);
    EXPECT_EQ(s.snakeTwo.headY, 1) << "steered Down for the food at (20, 20)";
}

// ---------------------------------------------------------------------------
// The entered cell is read afresh at each test, in each mover's own order.
// A handler running during a game-over sequence turns the cell into the next
// kind of the list; each test that still matches runs another sequence.

struct TestOrderCase {
    const char* name;
    Mover mover;
    std::vector<int> kinds;  // what the cell holds at first, then after each sequence
    int sequences;
};

class TestOrderTest : public ComputerTest, public ::testing::WithParamInterface<TestOrderCase> {};

TEST_P(TestOrderTest, EachTestReadsTheCellAfresh) {
    const TestOrderCase& c = GetParam();
    SnakeState& snake = c.mover == Mover::PlayerOne ? s.snakeOne : s.snakeTwo;
    if (c.mover != Mover::PlayerOne) {
        laySnake(s.snakeOne, CellSnakeOne, 2, 2, 1, DirUp);
    }
    laySnake(snake, c.mover == Mover::PlayerOne ? CellSnakeOne : CellSnakeTwo, 10, 10, 3, DirRight);
    s.foodX = 20;
    s.foodY = 10;
    cell(11, 10) = c.kinds[0];
    for (std::size_t i = 1; i < c.kinds.size(); ++i) {
        // The first message pass of the i-th sequence.
        screen.atMessages(static_cast<int>(15 * (i - 1) + 1),
                          [this, kind = c.kinds[i]] { cell(11, 10) = kind; });
    }

    if (c.mover == Mover::PlayerTwo) {
        screen.selectOpponent(Opponent::SecondPlayer);
    }
    if (c.mover == Mover::Weak) {
        random.push({1});
    }
    runMove(c.mover);

    EXPECT_EQ(screen.count("timer off"), c.sequences);
    EXPECT_EQ(snake.headX, 11);
}

const TestOrderCase kTestOrderCases[] = {
    {"PlayerOneSnakeOneSnakeTwoMaze",
     Mover::PlayerOne,
     {CellSnakeOne, CellSnakeTwo, CellMaze, CellEmpty},
     3},
    {"PlayerOneSnakeOneMazeSnakeTwo", Mover::PlayerOne, {CellSnakeOne, CellMaze, CellSnakeTwo}, 2},
    {"PlayerTwoSnakeOneSnakeTwoMaze",
     Mover::PlayerTwo,
     {CellSnakeOne, CellSnakeTwo, CellMaze, CellEmpty},
     3},
    {"PlayerTwoSnakeOneMazeSnakeTwo", Mover::PlayerTwo, {CellSnakeOne, CellMaze, CellSnakeTwo}, 2},
    {"StrongSnakeOneMazeSnakeTwo",
     Mover::Strong,
     {CellSnakeOne, CellMaze, CellSnakeTwo, CellEmpty},
     3},
    {"StrongSnakeOneSnakeTwoMaze", Mover::Strong, {CellSnakeOne, CellSnakeTwo, CellMaze}, 2},
    {"WeakSnakeOneMazeSnakeTwo", Mover::Weak, {CellSnakeOne, CellMaze, CellSnakeTwo, CellEmpty}, 3},
    {"WeakSnakeOneSnakeTwoMaze", Mover::Weak, {CellSnakeOne, CellSnakeTwo, CellMaze}, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, TestOrderTest, ::testing::ValuesIn(kTestOrderCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace quillbar::testing

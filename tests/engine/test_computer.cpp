// The strong and the weak computer opponents.
#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

using Log = std::vector<std::string>;

class ComputerTest : public EngineTest {
  protected:
    // One game-over sequence shows the computer's label ten times, so the log count divided by ten
    // gives the number of sequences. Integer division drops a sequence that broke off early.
    int computerOuts() const { return screen.count("label Computer on") / 10; }
};

// ---------------------------------------------------------------------------
// The strong computer steers for FoodX/FoodY: column first, then row.

struct SteeringCase {
    const char* name;
    int foodX;
    int foodY;
    Direction direction;  // before the move; the last move was Up
    int toX;
    int toY;
    Direction moved;
    bool out;
};

class SteeringTest : public ComputerTest, public ::testing::WithParamInterface<SteeringCase> {};

// The guard first turns back a Direction that reverses the last move; then the column comparison
// and after it the row comparison may overwrite the result. Food at (3, 3) gives Left and then Up,
// so the head goes to (12, 11). Food at (20, 20) gives Right and then Down, although Down reverses
// the last move, because the guard has already run.
TEST_P(SteeringTest, LaterComparisonsWinAndTheGuardDoesNotHoldThemBack) {
    const SteeringCase& c = GetParam();
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 12, 12, 3, Direction::Up);  // body below the head
    // Set after laySnake so that the Direction can differ from the last move, which stays Up.
    s.snakeTwo.direction = c.direction;
    s.foodX = c.foodX;
    s.foodY = c.foodY;

    inner.moveComputer(Computer::Strong);

    EXPECT_EQ(s.snakeTwo.headX, c.toX);
    EXPECT_EQ(s.snakeTwo.headY, c.toY);
    EXPECT_EQ(s.snakeTwo.direction, c.moved);
    EXPECT_EQ(s.snakeTwo.prevDirection, c.moved);
    EXPECT_EQ(computerOuts(), c.out ? 1 : 0);
    EXPECT_EQ(random.drawn(), 0);
}

// The body covers (12, 13) and (12, 14), so a move Down ends in a game over. With the head on the
// food cell neither comparison applies: Left after Up is no reversal and stays, while Down is
// turned back to Up.
const SteeringCase kSteeringCases[] = {
    {"FoodLeftInTheRow", 5, 12, Direction::Up, 11, 12, Direction::Left, false},
    {"FoodRightInTheRow", 20, 12, Direction::Up, 13, 12, Direction::Right, false},
    {"FoodUpAndLeft", 3, 3, Direction::Up, 12, 11, Direction::Up, false},
    {"FoodUpAndRight", 24, 0, Direction::Right, 12, 11, Direction::Up, false},
    {"FoodStraightUp", 12, 0, Direction::Left, 12, 11, Direction::Up, false},
    // Food behind the snake: it turns straight into its own second segment.
    {"FoodDownAndRight", 20, 20, Direction::Up, 12, 13, Direction::Down, true},
    {"FoodStraightDown", 12, 24, Direction::Up, 12, 13, Direction::Down, true},
    // Head on the food cell: the direction stays as the guard left it.
    {"HeadOnFoodKeepsItsDirection", 12, 12, Direction::Left, 11, 12, Direction::Left, false},
    {"HeadOnFoodAfterTheGuard", 12, 12, Direction::Down, 12, 11, Direction::Up, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SteeringTest, ::testing::ValuesIn(kSteeringCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The numbers are shown before the head moves, so the log has length 3 although the snake is 4
// long afterwards, and the score is not worked out again after the growth.
TEST_F(ComputerTest, PartShowsItsNumbersBeforeTheMoveAndPlaysNoSound) {
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 10, 3, Direction::Right);
    s.timeTwo = 4;
    s.foodX = 11;
    s.foodY = 10;
    // FoodX and FoodY steer the snake, but the kind in the cell decides whether it eats, so both
    // are set.
    cell(11, 10) = CellKind::Food;
    random.pushCell(20, 20);  // food
    random.pushCell(21, 21);  // poison

    inner.moveComputer(Computer::Strong);

    EXPECT_EQ(screen.log, (Log{"show TimeTwo 5", "show LengthTwo 3", "show ScoreTwo -10", "draw"}));
    EXPECT_EQ(s.snakeTwo.length, 4);
    EXPECT_EQ(s.scoreTwo, -10);
    EXPECT_EQ(random.remaining(), 0U) << "food, then poison";
    EXPECT_EQ(cell(20, 20), CellKind::Food);
    EXPECT_EQ(cell(21, 21), CellKind::Poison);
    EXPECT_FALSE(s.ateFood);
}

// Food may be placed on a cell of the second snake, so the new item can replace the mark of the
// head that has just eaten. The next move writes that mark again before it tests the entered cell,
// which removes the item while FoodX and FoodY go on naming its place.
TEST_F(ComputerTest, FoodOnItsHeadStaysUntilTheNextPartMarksTheHead) {
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 10, 3, Direction::Right);
    s.foodX = 11;
    s.foodY = 10;
    cell(11, 10) = CellKind::Food;
    random.pushCell(11, 10);  // the new food lands on the head that just ate
    random.pushCell(0, 0);

    inner.moveComputer(Computer::Strong);

    EXPECT_EQ(cell(11, 10), CellKind::Food) << "no second write of the head after drawing";
    EXPECT_EQ(s.foodX, 11);

    // Next move: the head is marked first, so nothing is eaten, and with the
    // head on (FoodX, FoodY) the snake keeps its direction.
    inner.moveComputer(Computer::Strong);
    EXPECT_EQ(s.snakeTwo.headX, 12);
    EXPECT_EQ(s.snakeTwo.length, 4);
    EXPECT_EQ(cell(11, 10), CellKind::SnakeTwo);
    EXPECT_EQ(computerOuts(), 0);

    // The move after that steers back for the food's cell, now its own
    // second segment.
    inner.moveComputer(Computer::Strong);
    EXPECT_EQ(s.snakeTwo.headX, 11);
    EXPECT_EQ(computerOuts(), 1);
}

// Steering goes by FoodX and FoodY without looking at what the cell holds. Column 10 already
// matches, so the row comparison alone picks Up: eight moves take the head from row 10 to row 2,
// and the eighth enters the wall.
TEST_F(ComputerTest, StillSteersForAFoodCellThatNoLongerHoldsFood) {
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 10, 3, Direction::Right);
    s.foodX = 10;
    s.foodY = 2;  // under a wall, say
    cell(10, 2) = CellKind::Maze;
    for (int i = 0; i < 8; ++i) {
        inner.moveComputer(Computer::Strong);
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

// GoogleTest finds this function by argument-dependent lookup and prints the parameter with it, so
// it must stay in the namespace of the struct.
void PrintTo(const ComputerPoisonCase& c, std::ostream* os) {
    *os << "length " << c.lengthBefore;
}

class ComputerPoisonTest : public ComputerTest,
                           public ::testing::WithParamInterface<ComputerPoisonCase> {};

// Poison takes one segment, and the length is tested afterwards: 3 becomes 2 and the computer
// plays on, 1 becomes 0 and one game over runs.
TEST_P(ComputerPoisonTest, ShortensSilentlyAndEndsTheComputerAtLengthZero) {
    const ComputerPoisonCase& c = GetParam();
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 10, c.lengthBefore, Direction::Right);
    s.foodX = 20;
    s.foodY = 10;
    cell(11, 10) = CellKind::Poison;
    // One pair of draws is enough, because eaten poison is replaced by new poison and no food is
    // placed.
    random.pushCell(3, 3);

    inner.moveComputer(Computer::Strong);

    EXPECT_EQ(s.snakeTwo.length, c.lengthAfter);
    EXPECT_EQ(computerOuts(), c.outs);
    EXPECT_EQ(screen.count("sound Ouch"), 0);
    EXPECT_EQ(cell(3, 3), CellKind::Poison);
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
    Direction direction;
    // Even means Up and odd means Right.
    std::int32_t draw;
    int toX;
    int toY;
    Direction directionAfter;
};

class WeakTest : public ComputerTest, public ::testing::WithParamInterface<WeakCase> {};

// The draw alone picks the move, which then becomes the last move. Direction is checked by the
// guard against the old last move: last Up with Direction Down ends as Up, even when a draw of 1
// sends the head Right.
TEST_P(WeakTest, MovesByItsDrawAndRemembersItAsTheLastMove) {
    const WeakCase& c = GetParam();
    laySnake(s.snakeTwo, CellKind::SnakeTwo, c.headX, c.headY, 3, c.last);
    s.snakeTwo.direction = c.direction;
    random.push({c.draw});

    inner.moveComputer(Computer::Weak);

    EXPECT_EQ(s.snakeTwo.headX, c.toX);
    EXPECT_EQ(s.snakeTwo.headY, c.toY);
    EXPECT_EQ(s.snakeTwo.prevDirection, c.draw % 2 == 0 ? Direction::Up : Direction::Right);
    EXPECT_EQ(s.snakeTwo.direction, c.directionAfter);
    EXPECT_EQ(computerOuts(), 0);
    EXPECT_EQ(random.remaining(), 0U);
}

// Draws 2 and 3 show that the parity counts, not the value. The board is 25 cells wide, so Up from
// row 0 wraps to row 24, and Right from column 24 wraps to column 0.
const WeakCase kWeakCases[] = {
    {"Up", 10, 10, Direction::Up, Direction::Up, 0, 10, 9, Direction::Up},
    {"Right", 10, 10, Direction::Up, Direction::Left, 1, 11, 10, Direction::Left},
    {"RightWhileDirectionIsDown", 10, 10, Direction::Right, Direction::Down, 1, 11, 10,
     Direction::Down},
    // The guard still rewrites the Direction it does not use.
    {"GuardRewritesReversedDirection", 10, 10, Direction::Up, Direction::Down, 1, 11, 10,
     Direction::Up},
    {"GuardRewritesLeftAfterRight", 10, 10, Direction::Right, Direction::Left, 0, 10, 9,
     Direction::Right},
    {"UpAcrossTheTopEdge", 7, 0, Direction::Up, Direction::Up, 2, 7, 24, Direction::Up},
    {"RightAcrossTheRightEdge", 24, 7, Direction::Right, Direction::Right, 3, 0, 7,
     Direction::Right},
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

// The second snake starts in row 21 with its head at (9, 21) and its body to the right. Right
// therefore enters its own segment at (10, 21), and Up enters (9, 20), a wall in Blockade and
// empty on the plain board.
TEST_P(ComputerFirstStepTest, RightMeetsTheSecondSegmentAndUpMeetsTheBlockade) {
    const FirstStepCase& c = GetParam();
    // The opponent must be selected before startGame, because a one-player start lays out no
    // second snake.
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

// A one-player start leaves the second snake at length 0 with its head at (0, 0). The opponent is
// read again at the step, so the strong computer moves this empty snake, and length 0 brings the
// game over though the entered cell (0, 1) is empty.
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
    std::vector<CellKind> kinds;  // what the cell holds at first, then after each sequence
    int sequences;
};

class TestOrderTest : public ComputerTest, public ::testing::WithParamInterface<TestOrderCase> {};

TEST_P(TestOrderTest, EachTestReadsTheCellAfresh) {
    const TestOrderCase& c = GetParam();
    SnakeState& snake = c.mover == Mover::PlayerOne ? s.snakeOne : s.snakeTwo;
    if (c.mover != Mover::PlayerOne) {
        // The first snake gets a body of its own away from row 10; at length 0 its own move would
        // run a further game over and spoil the count.
        laySnake(s.snakeOne, CellKind::SnakeOne, 2, 2, 1, Direction::Up);
    }
    laySnake(snake, c.mover == Mover::PlayerOne ? CellKind::SnakeOne : CellKind::SnakeTwo, 10, 10,
             3, Direction::Right);
    s.foodX = 20;
    s.foodY = 10;
    cell(11, 10) = c.kinds[0];
    // One sequence handles messages 15 times, so the changes are due at passes 1, 16 and 31. The
    // kind is captured by value because the handler runs after the loop has ended.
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

    // A sequence switches the timer off once, whoever is out, so this counts sequences for all
    // four movers.
    EXPECT_EQ(screen.count("timer off"), c.sequences);
    EXPECT_EQ(snake.headX, 11);
}

// Players test for SnakeOne, SnakeTwo, Maze; computers for SnakeOne, Maze, SnakeTwo. A list in the
// mover's own order matches three times. Given SnakeOne, Maze, SnakeTwo, a player's SnakeTwo test
// finds Maze and does nothing, the Maze test runs the second sequence, and the SnakeTwo that
// follows comes too late: two.
const TestOrderCase kTestOrderCases[] = {
    {"PlayerOneSnakeOneSnakeTwoMaze",
     Mover::PlayerOne,
     {CellKind::SnakeOne, CellKind::SnakeTwo, CellKind::Maze, CellKind::Empty},
     3},
    {"PlayerOneSnakeOneMazeSnakeTwo",
     Mover::PlayerOne,
     {CellKind::SnakeOne, CellKind::Maze, CellKind::SnakeTwo},
     2},
    {"PlayerTwoSnakeOneSnakeTwoMaze",
     Mover::PlayerTwo,
     {CellKind::SnakeOne, CellKind::SnakeTwo, CellKind::Maze, CellKind::Empty},
     3},
    {"PlayerTwoSnakeOneMazeSnakeTwo",
     Mover::PlayerTwo,
     {CellKind::SnakeOne, CellKind::Maze, CellKind::SnakeTwo},
     2},
    {"StrongSnakeOneMazeSnakeTwo",
     Mover::Strong,
     {CellKind::SnakeOne, CellKind::Maze, CellKind::SnakeTwo, CellKind::Empty},
     3},
    {"StrongSnakeOneSnakeTwoMaze",
     Mover::Strong,
     {CellKind::SnakeOne, CellKind::SnakeTwo, CellKind::Maze},
     2},
    {"WeakSnakeOneMazeSnakeTwo",
     Mover::Weak,
     {CellKind::SnakeOne, CellKind::Maze, CellKind::SnakeTwo, CellKind::Empty},
     3},
    {"WeakSnakeOneSnakeTwoMaze",
     Mover::Weak,
     {CellKind::SnakeOne, CellKind::SnakeTwo, CellKind::Maze},
     2},
};

INSTANTIATE_TEST_SUITE_P(Cases, TestOrderTest, ::testing::ValuesIn(kTestOrderCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace quillbar::testing

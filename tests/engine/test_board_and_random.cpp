// The random numbers, the initial state, the keys, the second player's
// buttons and the level control.
#include <ctime>

#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

// ---------------------------------------------------------------------------
// RandomInt and SeedRandom

struct RandomIntCase {
    // Zero is a case of its own: no remainder can be taken by it, so the expected result is 0 with
    // no draw.
    std::int32_t n;
    std::int32_t generated;  // the generator's next value, if one is drawn
    // Tells a 0 that came from a drawn value apart from the 0 given for n = 0, where the generator
    // must stay untouched.
    int drawsTaken;
    std::int32_t expected;
};

// The test framework finds this by the argument's type and prints the text beside a failing case,
// in place of the raw bytes.
void PrintTo(const RandomIntCase& c, std::ostream* os) {
    *os << "n " << c.n << ", generated " << c.generated;
}

class RandomIntTest : public EngineTest, public ::testing::WithParamInterface<RandomIntCase> {};

TEST_P(RandomIntTest, ReducesTheGeneratorsValueModuloN) {
    const RandomIntCase& c = GetParam();
    // The value is scripted even when n is 0. It must then stay in the queue, which the count of
    // draws below confirms.
    random.push({c.generated});
    EXPECT_EQ(inner.randomInt(c.n), c.expected);
    EXPECT_EQ(random.drawn(), c.drawsTaken);
}

// With n = 25 the cases span the result's range: 0 gives 0, and 49 % 25 gives 24, the largest
// result possible. The largest 32-bit value gives 2147483647 - 25 * 85899345 = 22.
INSTANTIATE_TEST_SUITE_P(Cases, RandomIntTest,
                         ::testing::Values(RandomIntCase{0, 17, 0, 0},  // n = 0 draws nothing
                                           RandomIntCase{1, 123456, 1, 0},
                                           RandomIntCase{2, 7, 1, 1}, RandomIntCase{2, 8, 1, 0},
                                           RandomIntCase{25, 0, 1, 0}, RandomIntCase{25, 49, 1, 24},
                                           RandomIntCase{25, 2147483647, 1, 22}));

TEST_F(EngineTest, SeedRandomSeedsOnceFromTheClockInWholeSeconds) {
    // The clock is read on both sides of the call, so the test still passes when a second ticks
    // over in between. The cast matches the type the seed is recorded in.
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    game.seedRandom();
    const auto after = static_cast<std::uint32_t>(std::time(nullptr));
    // This has to stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(random.seeds().size(), 1U);
    EXPECT_GE(random.seeds()[0], before);
    EXPECT_LE(random.seeds()[0], after);
    EXPECT_EQ(random.drawn(), 0);
}

// Nothing is called on the game first, so these are the values its construction leaves behind.
TEST_F(EngineTest, ProgramStartsWithAnEmptyBoardTwoZeroSnakesAndLevelFive) {
    EXPECT_TRUE(occupiedCells(s.board).empty());
    for (const SnakeState* snake : {&s.snakeOne, &s.snakeTwo}) {
        EXPECT_EQ(snake->length, 0);
        EXPECT_EQ(snake->direction, Direction::Up);
        EXPECT_EQ(snake->headX, 0);
        EXPECT_EQ(snake->headY, 0);
    }
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(s.foodPerPlacement, 1);
    EXPECT_EQ(s.poisonPerPlacement, 1);
    EXPECT_EQ(s.highScore, 0);
    EXPECT_EQ(s.scoreOne, 0);
    EXPECT_EQ(s.scoreTwo, 0);
    EXPECT_FALSE(s.ateFood);
}

// ---------------------------------------------------------------------------
// Keys: a key that is a turn steers its snake; every key, a turn or not,
// rewrites both length fields. Which key is which turn is the window's.

struct KeyCase {
    // Empty for a key that is not a turn.
    std::optional<Turn> turn;
    const char* name;
    // With 0 neither comparison in the test matches, so both snakes must keep the heading they
    // had.
    int snake;  // 1 or 2 for a turn, 0 for any other key
    // For a key that is no turn, this only decides which heading both snakes start with.
    Direction direction;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyTest : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, SetsOnlyItsOwnSnakesDirectionAndRewritesBothLengthFields) {
    const KeyCase& c = GetParam();
    // Headings other than the one the key asks for, so any change shows.
    const Direction other = opposite(c.direction);
    // Both snakes start with the same heading, so a key that reached the wrong snake would show.
    // For TwoLeft both begin Right, and only the second may end Left.
    s.snakeOne.direction = other;
    s.snakeTwo.direction = other;
    // The two lengths differ so that swapped fields would show in the log.
    s.snakeOne.length = 12;
    s.snakeTwo.length = 3;
    // A copy, since a reference would compare the snake with itself after the key.
    const SnakeState snakeTwoBefore = s.snakeTwo;

    game.keyPressed(c.turn);

    EXPECT_EQ(s.snakeOne.direction, c.snake == 1 ? c.direction : other);
    EXPECT_EQ(s.snakeTwo.direction, c.snake == 2 ? c.direction : other);
    // A key steers, whatever the move it asks for; it neither moves nor
    // guards against reversal.
    EXPECT_EQ(s.snakeOne.prevDirection, Direction::Up);
    EXPECT_EQ(s.snakeTwo.headX, snakeTwoBefore.headX);
    // The whole log is compared, so the order of the two fields counts and a redraw or a timer
    // call would fail the test.
    EXPECT_EQ(screen.log, (std::vector<std::string>{"show LengthOne 12", "show LengthTwo 3"}));
    EXPECT_EQ(random.drawn(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SteeringKeys, KeyTest,
    ::testing::Values(KeyCase{Turn{Snake::Two, Direction::Left}, "TwoLeft", 2, Direction::Left},
                      KeyCase{Turn{Snake::Two, Direction::Right}, "TwoRight", 2, Direction::Right},
                      KeyCase{Turn{Snake::Two, Direction::Up}, "TwoUp", 2, Direction::Up},
                      KeyCase{Turn{Snake::Two, Direction::Down}, "TwoDown", 2, Direction::Down},
                      KeyCase{Turn{Snake::One, Direction::Left}, "OneLeft", 1, Direction::Left},
                      KeyCase{Turn{Snake::One, Direction::Right}, "OneRight", 1, Direction::Right},
                      KeyCase{Turn{Snake::One, Direction::Up}, "OneUp", 1, Direction::Up},
                      KeyCase{Turn{Snake::One, Direction::Down}, "OneDown", 1, Direction::Down}));

// Any other key (the window's key table lists which): no turn, the lengths
// are rewritten all the same.
INSTANTIATE_TEST_SUITE_P(OtherKeys, KeyTest,
                         ::testing::Values(KeyCase{std::nullopt, "NoTurn", 0, Direction::Up}));

TEST_F(EngineTest, KeysBeforeTheFirstStartShowZeroLengths) {
    game.keyPressed(Turn{Snake::One, Direction::Up});
    EXPECT_EQ(screen.log, (std::vector<std::string>{"show LengthOne 0", "show LengthTwo 0"}));
}

// Keys pressed within one step interval, the snake moving Right: the step
// takes the last of them, and its reversal guard then drops a Left.
struct KeysBeforeAStepCase {
    const char* name;
    bool secondPlayer;
    std::vector<Turn> keys;
    // The heading the step must take, and also the value both direction fields must hold
    // afterwards.
    Direction moved;
};

void PrintTo(const KeysBeforeAStepCase& c, std::ostream* os) {
    *os << c.name;
}

class KeysBeforeAStepTest : public EngineTest,
                            public ::testing::WithParamInterface<KeysBeforeAStepCase> {};

TEST_P(KeysBeforeAStepTest, OnlyTheLastSteeringKeyBeforeAStepCounts) {
    const KeysBeforeAStepCase& c = GetParam();
    SnakeState& snake = c.secondPlayer ? s.snakeTwo : s.snakeOne;
    if (c.secondPlayer) {
        // The mode must be chosen before the step, which moves the second snake only when it calls
        // for one.
        screen.selectOpponent(Opponent::SecondPlayer);
        laySnake(s.snakeOne, CellKind::SnakeOne, 2, 2, 1, Direction::Up);  // out of the way
    }
    // The body lies on (12,12), (11,12) and (10,12), and laySnake also sets the last move to
    // Right, which is what the reversal guard compares with.
    laySnake(snake, c.secondPlayer ? CellKind::SnakeTwo : CellKind::SnakeOne, 12, 12, 3,
             Direction::Right);

    // Each key overwrites the heading and none is queued. Right, Up, Left leaves Left, which is
    // opposite to the last move, so the head goes on to (13,12). Left, Up leaves Up, and the head
    // goes to (12,11), as y grows downwards.
    for (const Turn key : c.keys) {
        game.keyPressed(key);
    }
    // No random values are scripted, so a step onto an empty cell must also manage without a draw.
    game.gameStep();

    EXPECT_EQ(snake.headX, 12 + stepX(c.moved));
    EXPECT_EQ(snake.headY, 12 + stepY(c.moved));
    // After a dropped reversal the requested heading itself is put back to Right, not left at Left
    // for the next step.
    EXPECT_EQ(snake.direction, c.moved);
    EXPECT_EQ(snake.prevDirection, c.moved);
    // A game over begins by turning the timer off. A Left let through would have run the head into
    // the snake's own segment at (11,12).
    EXPECT_EQ(screen.count("timer off"), 0);
}

// The last argument names each case after its `name` field, so those names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeysBeforeAStepTest,
    ::testing::Values(
        // Up is lost: Left, the last, turns back and is dropped.
        KeysBeforeAStepCase{"RightUpLeftKeepsRight",
                            false,
                            {Turn{Snake::One, Direction::Right}, Turn{Snake::One, Direction::Up},
                             Turn{Snake::One, Direction::Left}},
                            Direction::Right},
        KeysBeforeAStepCase{"LeftThenUpTurnsUp",
                            false,
                            {Turn{Snake::One, Direction::Left}, Turn{Snake::One, Direction::Up}},
                            Direction::Up},
        KeysBeforeAStepCase{"UpThenDownTurnsDown",
                            false,
                            {Turn{Snake::One, Direction::Up}, Turn{Snake::One, Direction::Down}},
                            Direction::Down},
        KeysBeforeAStepCase{"KeypadRightUpLeftKeepsRight",
                            true,
                            {Turn{Snake::Two, Direction::Right}, Turn{Snake::Two, Direction::Up},
                             Turn{Snake::Two, Direction::Left}},
                            Direction::Right},
        KeysBeforeAStepCase{"KeypadLeftThenUpTurnsUp",
                            true,
                            {Turn{Snake::Two, Direction::Left}, Turn{Snake::Two, Direction::Up}},
                            Direction::Up}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(EngineTest, PlayerTwoButtonsSetTheSecondSnakesDirectionAndNothingElse) {
    // The second snake starts Up, so with Up placed last every pass changes the heading, and a
    // call that did nothing would be caught.
    for (Direction direction :
         {Direction::Left, Direction::Down, Direction::Right, Direction::Up}) {
        s.snakeOne.direction = Direction::Down;
        game.steer(Snake::Two, direction);
        EXPECT_EQ(s.snakeTwo.direction, direction);
        EXPECT_EQ(s.snakeOne.direction, Direction::Down);
    }
    // Unlike a key press, steering by button does not rewrite the length fields.
    EXPECT_TRUE(screen.log.empty());
}

// ---------------------------------------------------------------------------
// The level control

struct LevelCase {
    std::int32_t level;
    std::int32_t food;
    // May be zero or negative: the figure is stored as computed, without being raised to zero.
    std::int32_t poison;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class LevelTest : public EngineTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, SetsTheLevelAndTheItemsPerPlacement) {
    const LevelCase& c = GetParam();
    game.changeLevel(c.level);
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.foodPerPlacement, c.food);
    EXPECT_EQ(s.poisonPerPlacement, c.poison);
    EXPECT_EQ(random.drawn(), 0);
}

// The food figures follow 6 - level but never drop below 1, and the poison figures follow level -
// 4. Level 2 gives 4 and -2, level 10 gives 1 and 6.
INSTANTIATE_TEST_SUITE_P(EveryPosition, LevelTest,
                         ::testing::Values(LevelCase{1, 5, -3}, LevelCase{2, 4, -2},
                                           LevelCase{3, 3, -1}, LevelCase{4, 2, 0},
                                           LevelCase{5, 1, 1}, LevelCase{6, 1, 2},
                                           LevelCase{7, 1, 3}, LevelCase{8, 1, 4},
                                           LevelCase{9, 1, 5}, LevelCase{10, 1, 6}));

TEST_F(EngineTest, LevelChangeLeavesTheBoardAndTheGameAlone) {
    cell(3, 3) = CellKind::Food;
    cell(4, 4) = CellKind::Poison;
    s.snakeOne.length = 7;
    // Goes to both ends of the range, so neither more poison nor more food per placement may touch
    // what already lies on the board.
    game.changeLevel(10);
    game.changeLevel(1);
    EXPECT_EQ(occupiedCells(s.board),
              (std::vector<CellAt>{{3, 3, CellKind::Food}, {4, 4, CellKind::Poison}}));
    EXPECT_EQ(s.snakeOne.length, 7);
}

// What the windows see of the first snake: its head, its length and the
// heading its next move takes, a turn straight back keeping the last one.
TEST_F(EngineTest, TheWindowsSeeTheFirstSnakesHeadLengthAndNextHeading) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 3, 4, 6, Direction::Right);
    // Only the requested heading changes. The last move is still Right, so Left would turn
    // straight back and the view must report Right.
    s.snakeOne.direction = Direction::Left;
    SnakeView view = game.snakeOne();
    EXPECT_EQ(view.headX, 3);
    EXPECT_EQ(view.headY, 4);
    EXPECT_EQ(view.length, 6);
    EXPECT_EQ(view.heading, Direction::Right);
    s.snakeOne.direction = Direction::Up;
    // The view is taken again because the earlier one keeps the values it was given.
    view = game.snakeOne();
    EXPECT_EQ(view.heading, Direction::Up);
    // Compares addresses: the windows read the game's own board, not a copy that could fall
    // behind.
    EXPECT_EQ(&game.board(), &s.board);
}

}  // namespace
}  // namespace quillbar::testing

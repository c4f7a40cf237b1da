// The random numbers, the initial state, the keys, the second player's
// buttons and the level control.
#include <ctime>

#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

// ---------------------------------------------------------------------------
// RandomInt and SeedRandom

struct RandomIntCase {
    std::int32_t n;
    std::int32_t generated;  // the generator's next value, if one is drawn
    int drawsTaken;
    std::int32_t expected;
};

void PrintTo(const RandomIntCase& c, std::ostream* os) {
    *os << "n " << c.n << ", generated " << c.generated;
}

class RandomIntTest : public EngineTest, public ::testing::WithParamInterface<RandomIntCase> {};

TEST_P(RandomIntTest, ReducesTheGeneratorsValueModuloN) {
    const RandomIntCase& c = GetParam();
    random.push({c.generated});
    EXPECT_EQ(game.randomInt(c.n), c.expected);
    EXPECT_EQ(random.drawn(), c.drawsTaken);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntTest,
                         ::testing::Values(RandomIntCase{0, 17, 0, 0},  // n = 0 draws nothing
                                           RandomIntCase{1, 123456, 1, 0},
                                           RandomIntCase{2, 7, 1, 1}, RandomIntCase{2, 8, 1, 0},
                                           RandomIntCase{25, 0, 1, 0}, RandomIntCase{25, 49, 1, 24},
                                           RandomIntCase{25, 2147483647, 1, 22}));

TEST_F(EngineTest, SeedRandomSeedsOnceFromTheClockInWholeSeconds) {
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    game.seedRandom();
    const auto after = static_cast<std::uint32_t>(std::time(nullptr));
    ASSERT_EQ(random.seeds().size(), 1U);
    EXPECT_GE(random.seeds()[0], before);
    EXPECT_LE(random.seeds()[0], after);
    EXPECT_EQ(random.drawn(), 0);
}

TEST_F(EngineTest, ProgramStartsWithAnEmptyBoardTwoZeroSnakesAndLevelFive) {
    EXPECT_TRUE(occupiedCells(s.board).empty());
    for (const SnakeState* snake : {&s.snakeOne, &s.snakeTwo}) {
        EXPECT_EQ(snake->length, 0);
        EXPECT_EQ(snake->direction, DirUp);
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
// Keys: eight codes steer; every key rewrites both length fields.

struct KeyCase {
    int code;
    const char* name;
    int snake;  // 1 or 2 for a steering key, 0 for any other key
    std::int32_t direction;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name << " (" << c.code << ")";
}

class KeyTest : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, SetsOnlyItsOwnSnakesDirectionAndRewritesBothLengthFields) {
    const KeyCase& c = GetParam();
    // Headings that no key below sets alone, so any change shows.
    s.snakeOne.direction = 7;
    s.snakeTwo.direction = 9;
    s.snakeOne.length = 12;
    s.snakeTwo.length = 3;
    const SnakeState snakeTwoBefore = s.snakeTwo;

    game.keyDown(c.code);

    EXPECT_EQ(s.snakeOne.direction, c.snake == 1 ? c.direction : 7);
    EXPECT_EQ(s.snakeTwo.direction, c.snake == 2 ? c.direction : 9);
    // A key steers, whatever the move it asks for; it neither moves nor
    // guards against reversal.
    EXPECT_EQ(s.snakeOne.prevDirection, DirUp);
    EXPECT_EQ(s.snakeTwo.headX, snakeTwoBefore.headX);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"show Length1 12", "show Length2 3"}));
    EXPECT_EQ(random.drawn(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SteeringKeys, KeyTest,
    ::testing::Values(KeyCase{100, "Numpad4", 2, DirLeft}, KeyCase{102, "Numpad6", 2, DirRight},
                      KeyCase{104, "Numpad8", 2, DirUp}, KeyCase{98, "Numpad2", 2, DirDown},
                      KeyCase{37, "Left", 1, DirLeft}, KeyCase{39, "Right", 1, DirRight},
                      KeyCase{38, "Up", 1, DirUp}, KeyCase{40, "Down", 1, DirDown}));

// Neighbours of the steering codes and a few everyday keys: none steers.
INSTANTIATE_TEST_SUITE_P(
    OtherKeys, KeyTest,
    ::testing::Values(KeyCase{0, "None", 0, 0}, KeyCase{36, "Home", 0, 0},
                      KeyCase{41, "Select", 0, 0}, KeyCase{96, "Numpad0", 0, 0},
                      KeyCase{101, "Numpad5", 0, 0}, KeyCase{103, "Numpad7", 0, 0},
                      KeyCase{105, "Numpad9", 0, 0}, KeyCase{32, "Space", 0, 0},
                      KeyCase{65, "A", 0, 0}, KeyCase{-1, "Negative", 0, 0}));

TEST_F(EngineTest, KeysBeforeTheFirstStartShowZeroLengths) {
    game.keyDown(kKeyUp);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"show Length1 0", "show Length2 0"}));
}

// Keys pressed within one step interval, the snake moving Right: the step
// takes the last of them, and its reversal guard then drops a Left.
struct KeysBeforeAStepCase {
    const char* name;
    bool secondPlayer;
    std::vector<int> keys;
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
        screen.selectMode(Mode::TwoPlayers);
        laySnake(s.snakeOne, CellSnakeOne, 2, 2, 1, DirUp);  // out of the way
    }
    laySnake(snake, c.secondPlayer ? CellSnakeTwo : CellSnakeOne, 12, 12, 3, DirRight);

    for (int key : c.keys) {
        game.keyDown(key);
    }
    game.gameStep();

    EXPECT_EQ(snake.headX, 12 + stepX(c.moved));
    EXPECT_EQ(snake.headY, 12 + stepY(c.moved));
    EXPECT_EQ(snake.direction, c.moved);
    EXPECT_EQ(snake.prevDirection, c.moved);
    EXPECT_EQ(screen.count("timer off"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeysBeforeAStepTest,
    ::testing::Values(
        // Up is lost: Left, the last, turns back and is dropped.
        KeysBeforeAStepCase{
            "RightUpLeftKeepsRight", false, {kKeyRight, kKeyUp, kKeyLeft}, DirRight},
        KeysBeforeAStepCase{"LeftThenUpTurnsUp", false, {kKeyLeft, kKeyUp}, DirUp},
        KeysBeforeAStepCase{"UpThenDownTurnsDown", false, {kKeyUp, kKeyDown}, DirDown},
        KeysBeforeAStepCase{
            "KeypadRightUpLeftKeepsRight", true, {kKeyNumpad6, kKeyNumpad8, kKeyNumpad4}, DirRight},
        KeysBeforeAStepCase{"KeypadLeftThenUpTurnsUp", true, {kKeyNumpad4, kKeyNumpad8}, DirUp}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(EngineTest, PlayerTwoButtonsSetTheSecondSnakesDirectionAndNothingElse) {
    for (Direction direction : {DirLeft, DirDown, DirRight, DirUp}) {
        s.snakeOne.direction = DirDown;
        game.steerSnakeTwo(direction);
        EXPECT_EQ(s.snakeTwo.direction, direction);
        EXPECT_EQ(s.snakeOne.direction, DirDown);
    }
    EXPECT_TRUE(screen.log.empty());
}

// ---------------------------------------------------------------------------
// The level control

struct LevelCase {
    std::int32_t level;
    std::int32_t food;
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

INSTANTIATE_TEST_SUITE_P(EveryPosition, LevelTest,
                         ::testing::Values(LevelCase{1, 5, -3}, LevelCase{2, 4, -2},
                                           LevelCase{3, 3, -1}, LevelCase{4, 2, 0},
                                           LevelCase{5, 1, 1}, LevelCase{6, 1, 2},
                                           LevelCase{7, 1, 3}, LevelCase{8, 1, 4},
                                           LevelCase{9, 1, 5}, LevelCase{10, 1, 6}));

TEST_F(EngineTest, LevelChangeLeavesTheBoardAndTheGameAlone) {
    cell(3, 3) = CellFood;
    cell(4, 4) = CellPoison;
    s.snakeOne.length = 7;
    game.changeLevel(10);
    game.changeLevel(1);
    EXPECT_EQ(occupiedCells(s.board), (std::vector<CellAt>{{3, 3, CellFood}, {4, 4, CellPoison}}));
    EXPECT_EQ(s.snakeOne.length, 7);
}

}  // namespace
}  // namespace quillbar::testing

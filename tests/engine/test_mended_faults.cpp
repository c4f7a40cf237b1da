// Where the game's plain rules would hang or run off its lists, it stops
// short instead: placements that could never end, snakes at the limits of
// their body lists, and tail cells off the board.
#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

using Cells = std::vector<CellAt>;

void fillBoard(Board& board, const std::vector<CellKind>& kinds) {
    std::size_t i = 0;
    for (auto& column : board) {
        for (CellKind& cell : column) {
            cell = kinds[i++ % kinds.size()];
        }
    }
}

// ---------------------------------------------------------------------------
// Placements

struct FullBoardCase {
    const char* name;
    bool food;
    std::vector<CellKind> kinds;  // repeated over the whole board
};

class FullBoardTest : public EngineTest, public ::testing::WithParamInterface<FullBoardCase> {};

TEST_P(FullBoardTest, PlacementWithNoAcceptableCellReturnsWithoutDrawing) {
    const FullBoardCase& c = GetParam();
    fillBoard(s.board, c.kinds);
    const Board before = s.board;

    // The scripted source holds no value: a single draw fails the test.
    c.food ? inner.placeFood() : inner.placePoison();

    EXPECT_EQ(random.drawn(), 0);
    EXPECT_TRUE(s.board == before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullBoardTest,
    ::testing::Values(
        FullBoardCase{"FoodOnFirstSnake", true, {CellKind::SnakeOne}},
        FullBoardCase{"FoodOnPoisonAndWalls", true, {CellKind::Poison, CellKind::Maze}},
        FullBoardCase{"PoisonOnFoodAndFirstSnake", false, {CellKind::Food, CellKind::SnakeOne}},
        FullBoardCase{"PoisonOnWalls", false, {CellKind::Maze}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(EngineTest, SingleItemPlacementFindsTheOneAcceptableCell) {
    fillBoard(s.board, {CellKind::SnakeOne});
    cell(7, 7) = CellKind::SnakeTwo;
    random.push({0, 0, 1, 1, 2, 2, 7, 7});

    inner.placeFood();

    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(cell(7, 7), CellKind::Food);
    EXPECT_EQ(s.foodX, 7);
    EXPECT_EQ(s.foodY, 7);
}

struct CrowdedCase {
    const char* name;
    bool food;
    std::int32_t level;
    CellKind rejectedKind;
};

class CrowdedBoardTest : public ::testing::TestWithParam<CrowdedCase> {};

TEST_P(CrowdedBoardTest, PlacementThatWouldNeverEndStopsAfterTheAttemptLimit) {
    const CrowdedCase& c = GetParam();
    FakePresentation screen;
    // Attempts: (0, 0) accepted, then (1, 1) rejected three times, over and
    // over; every rejection adds a whole batch, so the batches never run out.
    CyclingRandom random({0, 0, 1, 1, 1, 1, 1, 1});
    Game game(screen, random);
    const GameTestAccess inner(game);
    game.changeLevel(c.level);
    fillBoard(inner.state().board, {c.rejectedKind});
    at(inner.state().board, 0, 0) = CellKind::Empty;
    inner.state().foodX = inner.state().foodY = inner.state().poisonX = inner.state().poisonY = 9;

    c.food ? inner.placeFood() : inner.placePoison();

    EXPECT_EQ(random.drawn(), static_cast<std::uint64_t>(2 * kMaxPlacementAttempts));
    // The last attempt was a rejected one: the cell named is the last one
    // this call set.
    EXPECT_EQ(c.food ? inner.state().foodX : inner.state().poisonX, 0);
    EXPECT_EQ(c.food ? inner.state().foodY : inner.state().poisonY, 0);
    EXPECT_EQ(occupiedCells(inner.state().board).size(), 625U);
    EXPECT_EQ(countKind(inner.state().board, c.food ? CellKind::Food : CellKind::Poison), 1);
    EXPECT_EQ(countKind(inner.state().board, c.rejectedKind), 624);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrowdedBoardTest,
    ::testing::Values(CrowdedCase{"FiveFoodAtLevelOne", true, 1, CellKind::Maze},
                      CrowdedCase{"TwoFoodAtLevelFour", true, 4, CellKind::Poison},
                      CrowdedCase{"SixPoisonAtLevelTen", false, 10, CellKind::SnakeOne},
                      CrowdedCase{"TwoPoisonAtLevelSix", false, 6, CellKind::Food}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A call on a board where rejections are rare ends for certain, however long
// it takes, so it is not cut short: here 50,000 rejections alternate with
// acceptances at level 4, and the call ends after 100,002 attempts, two more
// than the attempt limit. Were the limit applied, the last two items would be
// missing and FoodX/FoodY would name an earlier cell.
TEST_F(EngineTest, PlacementThatEndsAfterMoreThanTheLimitIsNotCutShort) {
    game.changeLevel(4);  // two food items per call
    cell(0, 0) = CellKind::Maze;
    for (int i = 0; i < 50'000; ++i) {
        random.pushCell(0, 0);  // rejected: two more attempts
        random.pushCell(1, 1);
    }
    random.pushCell(2, 2);
    random.pushCell(3, 3);

    inner.placeFood();

    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(cell(3, 3), CellKind::Food);
    EXPECT_EQ(s.foodX, 3);
    EXPECT_EQ(s.foodY, 3);
}

// The limit applies exactly where a call may run for ever: from count *
// rejecting cells = 625 on (N * p = 1), not below. Both sides get the same
// kind of draws: a rejection, then count - 1 acceptances, which leaves the
// outstanding attempts as they were, over and over past the limit; then one
// batch of acceptances on a cell of its own, which ends the call.
struct ThresholdCase {
    const char* name;
    bool food;
    std::int32_t level;
    int rejectingCells;  // walls, from (0, 0) on, column by column
    bool stopsAtTheLimit;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacementThresholdTest : public EngineTest,
                               public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(PlacementThresholdTest, AttemptLimitAppliesFromCountTimesRejectingCellsOf625) {
    const ThresholdCase& c = GetParam();
    game.changeLevel(c.level);
    const std::int32_t count = c.food ? s.foodPerPlacement : s.poisonPerPlacement;
    for (int i = 0; i < c.rejectingCells; ++i) {
        cell(i / kBoardSize, i % kBoardSize) = CellKind::Maze;
    }
    const std::int64_t cycles = kMaxPlacementAttempts / count + 1;
    for (std::int64_t cycle = 0; cycle < cycles; ++cycle) {
        random.pushCell(0, 0);
        for (int i = 1; i < count; ++i) {
            random.pushCell(24, 24);
        }
    }
    for (int i = 0; i < count; ++i) {
        random.pushCell(23, 24);
    }
    const CellKind itemKind = c.food ? CellKind::Food : CellKind::Poison;

    c.food ? inner.placeFood() : inner.placePoison();

    const std::int32_t lastX = c.food ? s.foodX : s.poisonX;
    const std::int32_t lastY = c.food ? s.foodY : s.poisonY;
    if (c.stopsAtTheLimit) {
        EXPECT_EQ(random.drawn(), 2 * kMaxPlacementAttempts);
        EXPECT_EQ(cell(23, 24), CellKind::Empty);
        EXPECT_EQ(lastX, 24);
        EXPECT_EQ(lastY, 24);
    } else {
        EXPECT_EQ(random.remaining(), 0U);
        EXPECT_EQ(cell(23, 24), itemKind);
        EXPECT_EQ(lastX, 23);
        EXPECT_EQ(lastY, 24);
    }
    EXPECT_EQ(cell(24, 24), itemKind);
    EXPECT_EQ(countKind(s.board, CellKind::Maze), c.rejectingCells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementThresholdTest,
    ::testing::Values(ThresholdCase{"FiveFoodBeside125Walls", true, 1, 125, true},       // 625
                      ThresholdCase{"FiveFoodBeside124Walls", true, 1, 124, false},      // 620
                      ThresholdCase{"TwoFoodBeside313Walls", true, 4, 313, true},        // 626
                      ThresholdCase{"TwoFoodBeside312Walls", true, 4, 312, false},       // 624
                      ThresholdCase{"SixPoisonBeside105Walls", false, 10, 105, true},    // 630
                      ThresholdCase{"SixPoisonBeside104Walls", false, 10, 104, false}),  // 624
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---------------------------------------------------------------------------
// Lengths stay within 0..kMaxLength

class LengthLimitTest : public EngineTest {
  protected:
    SnakeState& snakeOf(Mover mover) { return mover == Mover::PlayerOne ? s.snakeOne : s.snakeTwo; }
    static CellKind kindOf(Mover mover) {
        return mover == Mover::PlayerOne ? CellKind::SnakeOne : CellKind::SnakeTwo;
    }
    // Selects the mode for `mover` and, for the second player, gives the
    // first snake a harmless one-cell body that moves up column 2.
    void prepare(Mover mover) {
        if (mover == Mover::PlayerTwo) {
            laySnake(s.snakeOne, CellKind::SnakeOne, 2, 2, 1, Direction::Up);
            screen.selectOpponent(Opponent::SecondPlayer);
        }
    }
    // Moves `mover` once, Right. The weak computer's draw for Right comes
    // before any placement's draws.
    void move(Mover mover, std::initializer_list<std::int32_t> placementDraws) {
        s.foodX = 24;  // straight ahead for the strong computer
        s.foodY = s.snakeTwo.headY;
        if (mover == Mover::Weak) {
            random.push({1});
        }
        random.push(placementDraws);
        runMove(mover);
    }
};

struct LongSnakeCase {
    Mover mover;
    std::int32_t lengthBefore;
};

class LongSnakeTest : public LengthLimitTest,
                      public ::testing::WithParamInterface<LongSnakeCase> {};

TEST_P(LongSnakeTest, EatingAtTheLimitPlacesItemsWithoutGrowing) {
    const LongSnakeCase& c = GetParam();
    SnakeState& snake = snakeOf(c.mover);
    const CellKind kind = kindOf(c.mover);
    // Only the entries near the end of the list matter here.
    snake.bodyX.fill(0);
    snake.bodyY.fill(0);
    snake.bodyX[0] = snake.headX = 12;
    snake.bodyY[0] = snake.headY = 12;
    snake.bodyX[static_cast<std::size_t>(c.lengthBefore - 1)] = 3;
    snake.bodyY[static_cast<std::size_t>(c.lengthBefore - 1)] = 3;
    snake.length = c.lengthBefore;
    snake.direction = snake.prevDirection = Direction::Right;
    snake.tailX = snake.tailY = 6;
    cell(12, 12) = kind;
    cell(3, 3) = kind;
    cell(6, 6) = CellKind::SnakeTwo;  // whatever lies on the tail cell is cleared
    cell(13, 12) = CellKind::Food;
    prepare(c.mover);

    move(c.mover, {20, 20, 21, 21});

    EXPECT_EQ(random.remaining(), 0U) << "food and poison are placed";
    EXPECT_EQ(snake.length, kMaxLength);
    EXPECT_EQ(cell(20, 20), CellKind::Food);
    EXPECT_EQ(cell(21, 21), CellKind::Poison);
    const bool human = c.mover == Mover::PlayerOne || c.mover == Mover::PlayerTwo;
    EXPECT_EQ(screen.count("sound Eat"), human ? 1 : 0);
    if (c.lengthBefore < kMaxLength) {
        // An ordinary growth: the tail keeps its cell.
        EXPECT_EQ(snake.tailX, 6);
        EXPECT_EQ(cell(6, 6), CellKind::Empty);
        EXPECT_EQ(cell(3, 3), kind);
    } else {
        // At the limit the last segment's cell is cleared as in a move
        // without food.
        EXPECT_EQ(snake.tailX, 3);
        EXPECT_EQ(snake.tailY, 3);
        EXPECT_EQ(cell(3, 3), CellKind::Empty);
        EXPECT_EQ(cell(6, 6), CellKind::SnakeTwo);
    }
}

INSTANTIATE_TEST_SUITE_P(Movers, LongSnakeTest,
                         ::testing::Values(LongSnakeCase{Mover::PlayerOne, kMaxLength - 1},
                                           LongSnakeCase{Mover::PlayerOne, kMaxLength},
                                           LongSnakeCase{Mover::PlayerTwo, kMaxLength - 1},
                                           LongSnakeCase{Mover::PlayerTwo, kMaxLength},
                                           LongSnakeCase{Mover::Strong, kMaxLength - 1},
                                           LongSnakeCase{Mover::Strong, kMaxLength},
                                           LongSnakeCase{Mover::Weak, kMaxLength}),
                         [](const auto& testInfo) {
                             return std::string(nameOf(testInfo.param.mover)) +
                                    (testInfo.param.lengthBefore == kMaxLength ? "AtLimit"
                                                                               : "BelowLimit");
                         });

class EmptySnakeTest : public LengthLimitTest, public ::testing::WithParamInterface<Mover> {};

TEST_P(EmptySnakeTest, PoisonAtLengthZeroKeepsZeroAndRunsTheGameOver) {
    const Mover mover = GetParam();
    SnakeState& snake = snakeOf(mover);
    laySnake(snake, kindOf(mover), 10, 10, 0, Direction::Right);
    cell(11, 10) = CellKind::Poison;
    cell(12, 10) = CellKind::Poison;
    prepare(mover);

    move(mover, {20, 20});

    EXPECT_EQ(snake.length, 0);
    EXPECT_EQ(snake.headX, 11);
    EXPECT_EQ(screen.count("timer off"), 1);
    EXPECT_EQ(cell(20, 20), CellKind::Poison);

    // And again on the next move.
    screen.log.clear();
    move(mover, {21, 21});
    EXPECT_EQ(snake.length, 0);
    EXPECT_EQ(snake.headX, 12);
    EXPECT_EQ(screen.count("timer off"), 1);
}

INSTANTIATE_TEST_SUITE_P(Movers, EmptySnakeTest,
                         ::testing::Values(Mover::PlayerOne, Mover::PlayerTwo, Mover::Strong,
                                           Mover::Weak),
                         [](const auto& testInfo) { return std::string(nameOf(testInfo.param)); });

// ---------------------------------------------------------------------------
// A tail cell off the board is never cleared

struct OffBoardTailCase {
    const char* name;
    int tailX;
    int tailY;
};

class OffBoardTailTest : public EngineTest,
                         public ::testing::WithParamInterface<OffBoardTailCase> {};

TEST_P(OffBoardTailTest, IsLeftAlone) {
    const OffBoardTailCase& c = GetParam();
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 3, Direction::Right);
    // Eating keeps the tail where it is, so the step clears exactly this cell.
    s.snakeOne.tailX = c.tailX;
    s.snakeOne.tailY = c.tailY;
    cell(11, 10) = CellKind::Food;
    // Cells that an index off the board would reach in the board's memory.
    cell(0, 0) = CellKind::Maze;
    cell(1, 0) = CellKind::Maze;
    cell(24, 24) = CellKind::Maze;
    cell(0, 24) = CellKind::Maze;
    random.pushCell(20, 20);
    random.pushCell(21, 21);

    game.gameStep();

    EXPECT_EQ(occupiedCells(s.board), sorted({{0, 0, CellKind::Maze},
                                              {1, 0, CellKind::Maze},
                                              {24, 24, CellKind::Maze},
                                              {0, 24, CellKind::Maze},
                                              {8, 10, CellKind::SnakeOne},
                                              {9, 10, CellKind::SnakeOne},
                                              {10, 10, CellKind::SnakeOne},
                                              {11, 10, CellKind::SnakeOne},
                                              {20, 20, CellKind::Food},
                                              {21, 21, CellKind::Poison}}));
    EXPECT_EQ(s.snakeOne.length, 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffBoardTailTest,
                         ::testing::Values(OffBoardTailCase{"MinusOne", -1, -1},
                                           OffBoardTailCase{"ColumnPastTheEdge", 25, 0},
                                           OffBoardTailCase{"RowPastTheEdge", 0, 25},
                                           OffBoardTailCase{"RowBeforeTheEdge", 1, -1},
                                           OffBoardTailCase{"ColumnBeforeTheEdge", -1, 24}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace quillbar::testing

// Setting up a game: clearing the board, placing food and poison, laying out
// the snakes and the whole Start order.
#include <optional>

#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

using Cells = std::vector<CellAt>;
using Log = std::vector<std::string>;

struct XY {
    int x;
    int y;
};

// Compares the two body lists over their whole capacity, so a stray write beyond the live segments
// counts as a difference too. They sit in EXPECT_TRUE so that a mismatch does not print both lists
// in full.
void expectSameSnake(const SnakeState& actual, const SnakeState& expected) {
    EXPECT_EQ(actual.headX, expected.headX);
    EXPECT_EQ(actual.headY, expected.headY);
    EXPECT_EQ(actual.tailX, expected.tailX);
    EXPECT_EQ(actual.tailY, expected.tailY);
    EXPECT_EQ(actual.length, expected.length);
    EXPECT_EQ(actual.direction, expected.direction);
    EXPECT_EQ(actual.prevDirection, expected.prevDirection);
    EXPECT_TRUE(actual.bodyX == expected.bodyX);
    EXPECT_TRUE(actual.bodyY == expected.bodyY);
}

// ---------------------------------------------------------------------------
// ClearBoard

TEST_F(EngineTest, ClearBoardEmptiesTheBoardAndTheFirstSnakesListsThenDraws) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 5, 5, 4, Direction::Right);
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 5, 9, 4, Direction::Right);
    cell(0, 0) = CellKind::Maze;
    cell(24, 24) = CellKind::Food;
    // A copy, not a reference: clearing takes the second snake's cells off the board but must
    // leave its state alone, and that shows only against values saved beforehand.
    const SnakeState snakeTwoBefore = s.snakeTwo;
    // Starts without a value so that a drawing that never happened differs from one that saw an
    // empty board; a plain empty list would pass in both cases.
    std::optional<Cells> boardAtDraw;
    screen.onDraw = [&] { boardAtDraw = occupiedCells(s.board); };

    inner.clearBoard();

    EXPECT_TRUE(occupiedCells(s.board).empty());
    EXPECT_EQ(boardAtDraw, Cells{}) << "the drawing comes after the clearing";
    // Runs over the full capacity, not just the four segments laid above, since the clearing
    // resets unused entries as well. ASSERT stops at the first wrong entry instead of reporting
    // each one.
    for (std::size_t i = 0; i < kBodyCapacity; ++i) {
        ASSERT_EQ(s.snakeOne.bodyX[i], -1) << i;
        ASSERT_EQ(s.snakeOne.bodyY[i], -1) << i;
    }
    expectSameSnake(s.snakeTwo, snakeTwoBefore);
    EXPECT_EQ(screen.log, Log{"draw"});
}

// ---------------------------------------------------------------------------
// PlaceFood and PlacePoison: each attempt draws x, then y; a rejected
// attempt runs a whole nested batch at once and places nothing itself.

struct PlacementCase {
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    bool food;  // PlaceFood, or PlacePoison
    // Attempts in one batch. Zero and negative counts are legal and make no attempt at all.
    std::int32_t perPlacement;
    Cells before;
    // The full script, rejected attempts included. With N per batch and r rejections it needs N +
    // N * r entries, of which N + r * (N - 1) place something.
    std::vector<XY> draws;
    Cells after;
    // The cell of the last accepted attempt, or the {9, 9} that the test presets when nothing is
    // placed.
    XY last;  // FoodX/FoodY or PoisonX/PoisonY afterwards
};

class PlacementTest : public EngineTest, public ::testing::WithParamInterface<PlacementCase> {};

// Scripts the draws, runs one placement and compares the whole board, so an item on an unexpected
// cell fails as surely as a missing one.
TEST_P(PlacementTest, DrawsAndPlacesAsTheNestedBatchesDo) {
    const PlacementCase& c = GetParam();
    for (const CellAt& item : c.before) {
        cell(item.x, item.y) = item.kind;
    }
    for (const XY& draw : c.draws) {
        random.pushCell(draw.x, draw.y);
    }
    // No case draws 9, so a coordinate that still reads 9 afterwards was not written. That is how
    // the test sees that placing food leaves the poison position alone, and the reverse.
    s.foodX = s.foodY = s.poisonX = s.poisonY = 9;
    if (c.food) {
        s.foodPerPlacement = c.perPlacement;
        inner.placeFood();
    } else {
        s.poisonPerPlacement = c.perPlacement;
        inner.placePoison();
    }

    // The table lists its cells in whatever order reads best, so they are sorted before the
    // comparison with the board's own listing.
    EXPECT_EQ(occupiedCells(s.board), sorted(c.after));
    EXPECT_EQ(random.remaining(), 0U) << "every scripted attempt is made";
    const XY last = c.food ? XY{s.foodX, s.foodY} : XY{s.poisonX, s.poisonY};
    const XY other = c.food ? XY{s.poisonX, s.poisonY} : XY{s.foodX, s.foodY};
    EXPECT_EQ(last.x, c.last.x);
    EXPECT_EQ(last.y, c.last.y);
    EXPECT_EQ(other.x, 9);
    EXPECT_EQ(other.y, 9);
    EXPECT_TRUE(screen.log.empty()) << "placing draws nothing on screen";
}

// The first snake, walls and the other kind of item reject an attempt; the same kind and the
// second snake do not. In RejectionInsideNestedBatch the outer batch's first (0, 0) starts a
// nested batch, whose own first (0, 0) starts a third. That one places (1, 1) and (2, 2), the
// nested batch then finishes with (3, 3), and the outer one with (4, 4), which is therefore the
// last position.
const PlacementCase kPlacementCases[] = {
    {"FoodOnEmptyCell", true, 1, {}, {{3, 4}}, {{3, 4, CellKind::Food}}, {3, 4}},
    {"FoodRejectedByFirstSnake",
     true,
     1,
     {{3, 4, CellKind::SnakeOne}},
     {{3, 4}, {6, 7}},
     {{3, 4, CellKind::SnakeOne}, {6, 7, CellKind::Food}},
     {6, 7}},
    {"FoodRejectedByPoison",
     true,
     1,
     {{3, 4, CellKind::Poison}},
     {{3, 4}, {6, 7}},
     {{3, 4, CellKind::Poison}, {6, 7, CellKind::Food}},
     {6, 7}},
    {"FoodRejectedByWall",
     true,
     1,
     {{3, 4, CellKind::Maze}},
     {{3, 4}, {6, 7}},
     {{3, 4, CellKind::Maze}, {6, 7, CellKind::Food}},
     {6, 7}},
    {"FoodOnFoodLeavesOneItem",
     true,
     1,
     {{3, 4, CellKind::Food}},
     {{3, 4}},
     {{3, 4, CellKind::Food}},
     {3, 4}},
    {"FoodReplacesSecondSnakeCell",
     true,
     1,
     {{3, 4, CellKind::SnakeTwo}},
     {{3, 4}},
     {{3, 4, CellKind::Food}},
     {3, 4}},
    // N = 3 with one rejection: 6 attempts, 5 placements; the nested batch
    // runs before the outer call's last attempt.
    {"ThreeFoodWithOneRejection",
     true,
     3,
     {{0, 0, CellKind::Maze}},
     {{1, 1}, {0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
     {{0, 0, CellKind::Maze},
      {1, 1, CellKind::Food},
      {2, 2, CellKind::Food},
      {3, 3, CellKind::Food},
      {4, 4, CellKind::Food},
      {5, 5, CellKind::Food}},
     {5, 5}},
    // A rejection inside a nested batch nests again: N = 2, r = 2 gives
    // 2 + 2 * 2 attempts and 2 + 2 * 1 placements.
    {"RejectionInsideNestedBatch",
     true,
     2,
     {{0, 0, CellKind::SnakeOne}},
     {{0, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
     {{0, 0, CellKind::SnakeOne},
      {1, 1, CellKind::Food},
      {2, 2, CellKind::Food},
      {3, 3, CellKind::Food},
      {4, 4, CellKind::Food}},
     {4, 4}},
    // Level 1: five attempts, two of them on the same cell.
    {"FiveFoodTwoAlike",
     true,
     5,
     {},
     {{1, 1}, {2, 2}, {1, 1}, {3, 3}, {4, 4}},
     {{1, 1, CellKind::Food},
      {2, 2, CellKind::Food},
      {3, 3, CellKind::Food},
      {4, 4, CellKind::Food}},
     {4, 4}},
    {"NoFoodForZeroCount", true, 0, {{3, 4, CellKind::Food}}, {}, {{3, 4, CellKind::Food}}, {9, 9}},
    {"PoisonOnEmptyCell", false, 1, {}, {{24, 0}}, {{24, 0, CellKind::Poison}}, {24, 0}},
    {"PoisonRejectedByFirstSnake",
     false,
     1,
     {{3, 4, CellKind::SnakeOne}},
     {{3, 4}, {0, 24}},
     {{3, 4, CellKind::SnakeOne}, {0, 24, CellKind::Poison}},
     {0, 24}},
    {"PoisonRejectedByFood",
     false,
     1,
     {{3, 4, CellKind::Food}},
     {{3, 4}, {0, 24}},
     {{3, 4, CellKind::Food}, {0, 24, CellKind::Poison}},
     {0, 24}},
    {"PoisonRejectedByWall",
     false,
     1,
     {{3, 4, CellKind::Maze}},
     {{3, 4}, {0, 24}},
     {{3, 4, CellKind::Maze}, {0, 24, CellKind::Poison}},
     {0, 24}},
    {"PoisonOnPoisonLeavesOneItem",
     false,
     1,
     {{3, 4, CellKind::Poison}},
     {{3, 4}},
     {{3, 4, CellKind::Poison}},
     {3, 4}},
    {"PoisonReplacesSecondSnakeCell",
     false,
     1,
     {{3, 4, CellKind::SnakeTwo}},
     {{3, 4}},
     {{3, 4, CellKind::Poison}},
     {3, 4}},
    {"TwoPoisonWithOneRejection",
     false,
     2,
     {{5, 5, CellKind::Food}},
     {{5, 5}, {6, 6}, {7, 7}, {8, 8}},
     {{5, 5, CellKind::Food},
      {6, 6, CellKind::Poison},
      {7, 7, CellKind::Poison},
      {8, 8, CellKind::Poison}},
     {8, 8}},
    {"NoPoisonAtLevelFour", false, 0, {}, {}, {}, {9, 9}},
    {"NoPoisonAtLevelOne", false, -3, {}, {}, {}, {9, 9}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---------------------------------------------------------------------------
// Laying out the snakes

struct InitCase {
    bool first;
    // The raw random value behind the direction. The snakes read it differently: for the first, 0
    // is Up and the other values tried, 1 and 7, are Down; for the second, 1 is Down and both 0
    // and 2 are Up.
    std::int32_t draw;
    Direction direction;
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside the
// type. The suite has no name generator and numbers its tests, which leaves this text to tell
// which case failed.
void PrintTo(const InitCase& c, std::ostream* os) {
    *os << (c.first ? "first" : "second") << " snake, draw " << c.draw;
}

class InitSnakeTest : public EngineTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(InitSnakeTest, LaysFiveSegmentsWithTheHeadOnTheLeft) {
    const InitCase& c = GetParam();
    SnakeState& snake = c.first ? s.snakeOne : s.snakeTwo;
    const int headX = c.first ? 11 : 9;
    const int headY = c.first ? 5 : 21;
    const CellKind kind = c.first ? CellKind::SnakeOne : CellKind::SnakeTwo;
    // 77 lies outside any coordinate the layout writes, so entries still holding it afterwards
    // show that the layout stopped after five segments.
    snake.bodyX.fill(77);
    snake.bodyY.fill(77);
    // The middle segment's cell: (13, 5) for the first snake, (11, 21) for the second.
    cell(headX + 2, headY) = CellKind::Food;  // whatever lay there is replaced
    random.push({c.draw});

    c.first ? inner.initSnakeOne() : inner.initSnakeTwo();

    EXPECT_EQ(snake.direction, c.direction);
    EXPECT_EQ(snake.prevDirection, Direction::Right);
    EXPECT_EQ(snake.headX, headX);
    EXPECT_EQ(snake.headY, headY);
    EXPECT_EQ(snake.length, 5);
    // Filled from left to right, the order in which the board's listing gives cells of one row, so
    // no sorting is needed below.
    Cells expected;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(snake.bodyX[static_cast<std::size_t>(i)], headX + i);
        EXPECT_EQ(snake.bodyY[static_cast<std::size_t>(i)], headY);
        expected.push_back({headX + i, headY, kind});
    }
    EXPECT_EQ(snake.bodyX[5], 77) << "entries above the fifth are left as they were";
    EXPECT_EQ(snake.bodyX[kBodyCapacity - 1], 77);
    // The tail starts on the last live segment.
    EXPECT_EQ(snake.tailX, headX + 4);
    EXPECT_EQ(snake.tailY, headY);
    EXPECT_EQ(occupiedCells(s.board), expected);
    // Only the first snake's layout starts the step timer.
    EXPECT_EQ(screen.log, c.first ? Log{"timer on"} : Log{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitSnakeTest,
    ::testing::Values(InitCase{true, 0, Direction::Up}, InitCase{true, 1, Direction::Down},
                      InitCase{true, 7, Direction::Down}, InitCase{false, 0, Direction::Up},
                      InitCase{false, 1, Direction::Down}, InitCase{false, 2, Direction::Up}));

// ---------------------------------------------------------------------------
// StartGame

// A start's calls: the clearing's drawing, the first snake's timer, the
// questions about the opponents, the drawing, then those about the mazes.
const Log kStartCalls =
    concat({{"draw", "timer on"}, opponentQuestions(), {"draw"}, mazeQuestions()});

Cells snakeOneStart() {
    return {{11, 5, CellKind::SnakeOne},
            {12, 5, CellKind::SnakeOne},
            {13, 5, CellKind::SnakeOne},
            {14, 5, CellKind::SnakeOne},
            {15, 5, CellKind::SnakeOne}};
}
Cells snakeTwoStart() {
    return {{9, 21, CellKind::SnakeTwo},
            {10, 21, CellKind::SnakeTwo},
            {11, 21, CellKind::SnakeTwo},
            {12, 21, CellKind::SnakeTwo},
            {13, 21, CellKind::SnakeTwo}};
}
// Takes the first list by value and appends to that copy. The result is sorted because the start
// tests compare it directly with the board's listing. Duplicates are not merged, so an item that a
// snake covers must be left out of the lists by the caller.
Cells join(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return sorted(a);
}

struct StartCase {
    Opponent mode;
    // One flat queue, so a single draw too many or too few shifts the meaning of all that follow.
    // A rejected poison cell adds a further x, y pair before the directions.
    std::vector<std::int32_t> draws;  // food x, y; poison x, y (...); directions
    Cells board;
    // The remembered position, which may differ from what the board shows: a snake laid out later
    // can cover the item without changing these coordinates.
    XY food;
    XY poison;
    Direction directionOne;
    std::optional<Direction> directionTwo;  // none when the second snake is not laid out
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << nameOf(c.mode);
}

class StartGameTest : public EngineTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartGameTest, SetsUpTheBoardFromTheRandomDrawsInOrder) {
    const StartCase& c = GetParam();
    // What an earlier game left behind.
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 20, 3, 7, Direction::Left);
    cell(0, 12) = CellKind::Maze;
    cell(1, 12) = CellKind::Poison;
    // The clearing must turn these into -1. The layout then writes entries 0 to 4 only, so entry 5
    // reveals whether the clearing reached the old list.
    s.snakeOne.bodyX.fill(33);
    s.timeOne = 41;
    s.timeTwo = 17;
    s.scoreOne = 25;
    s.scoreTwo = -10;
    s.highScore = 30;
    // Saved for the mode without an opponent, where the start wipes this snake's cells but must
    // not touch its state.
    const SnakeState oldSnakeTwo = s.snakeTwo;
    screen.selectOpponent(c.mode);
    for (std::int32_t value : c.draws) {
        random.push({value});
    }

    game.startGame();

    // An exact comparison, so the old wall, poison and second snake placed above would each fail
    // it if they survived.
    EXPECT_EQ(occupiedCells(s.board), c.board);
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(screen.log, kStartCalls);
    EXPECT_EQ(s.foodX, c.food.x);
    EXPECT_EQ(s.foodY, c.food.y);
    EXPECT_EQ(s.poisonX, c.poison.x);
    EXPECT_EQ(s.poisonY, c.poison.y);
    EXPECT_EQ(s.snakeOne.direction, c.directionOne);
    EXPECT_EQ(s.snakeOne.length, 5);
    EXPECT_EQ(s.snakeOne.bodyX[5], -1) << "cleared with the board";
    if (c.directionTwo) {
        EXPECT_EQ(s.snakeTwo.direction, *c.directionTwo);
        EXPECT_EQ(s.snakeTwo.headX, 9);
        EXPECT_EQ(s.snakeTwo.headY, 21);
        EXPECT_EQ(s.snakeTwo.length, 5);
        EXPECT_EQ(s.snakeTwo.prevDirection, Direction::Right);
    } else {
        expectSameSnake(s.snakeTwo, oldSnakeTwo);
    }
    EXPECT_EQ(s.timeOne, 0);
    EXPECT_EQ(s.timeTwo, 0);
    // A new game keeps the scores and the best score.
    EXPECT_EQ(s.scoreOne, 25);
    EXPECT_EQ(s.scoreTwo, -10);
    EXPECT_EQ(s.highScore, 30);
    EXPECT_EQ(s.level, 5);
    EXPECT_FALSE(s.ateFood);
}

// In the first case the draws split into food (2, 3), poison (2, 3) rejected, poison (4, 4), and 1
// for Down. Items go down before the snakes: in the StrongComputer case poison at (13, 5) vanishes
// under the first snake, and in the WeakComputer case the redrawn poison does so at (11, 5), under
// its head. Both are missing from the expected board yet still named by the poison position. The
// mode names the test, so each mode can appear once.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, StartGameTest,
    ::testing::Values(
        // Poison drawn on the food is rejected and drawn again.
        StartCase{Opponent::None,
                  {2, 3, 2, 3, 4, 4, 1},
                  join({{2, 3, CellKind::Food}, {4, 4, CellKind::Poison}}, snakeOneStart()),
                  {2, 3},
                  {4, 4},
                  Direction::Down,
                  std::nullopt},
        // Food under the second snake's start is replaced; FoodX/FoodY
        // still name its cell.
        StartCase{Opponent::SecondPlayer,
                  {10, 21, 0, 0, 0, 1},
                  join(join({{0, 0, CellKind::Poison}}, snakeOneStart()), snakeTwoStart()),
                  {10, 21},
                  {0, 0},
                  Direction::Up,
                  Direction::Down},
        StartCase{Opponent::StrongComputer,
                  {20, 20, 13, 5, 1, 0},
                  join(join({{20, 20, CellKind::Food}}, snakeOneStart()), snakeTwoStart()),
                  {20, 20},
                  {13, 5},
                  Direction::Down,
                  Direction::Up},
        StartCase{Opponent::WeakComputer,
                  {24, 24, 24, 24, 11, 5, 0, 1},
                  join(join({{24, 24, CellKind::Food}}, snakeOneStart()), snakeTwoStart()),
                  {24, 24},
                  {11, 5},
                  Direction::Up,
                  Direction::Down}),
    [](const auto& testInfo) { return std::string(nameOf(testInfo.param.mode)); });

TEST_F(EngineTest, StartDrawsTheSnakesButNotTheWallsWhichAreOnTheBoardAtOnce) {
    screen.selectMaze(Maze::Box);
    std::vector<Cells> drawn;
    // Copies the board at each drawing, because by the time the start returns the walls have been
    // added and the earlier states are gone.
    screen.onDraw = [&] { drawn.push_back(occupiedCells(s.board)); };
    random.push({3, 3, 4, 4, 0});

    game.startGame();

    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_TRUE(drawn[0].empty());
    EXPECT_EQ(drawn[1], join({{3, 3, CellKind::Food}, {4, 4, CellKind::Poison}}, snakeOneStart()));
    // Counted after the start has returned. The second drawing matched a list without walls, so
    // they were built between that drawing and the return.
    EXPECT_EQ(countKind(s.board, CellKind::Maze), 96);
}

struct LowLevelCase {
    std::int32_t level;
    std::vector<XY> food;
    // Distinct food cells left at the end, which can be fewer than the attempts: repeated draws
    // share a cell, and a snake may cover one.
    int foodCells;
};

void PrintTo(const LowLevelCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class StartAtLowLevelTest : public EngineTest,
                            public ::testing::WithParamInterface<LowLevelCase> {};

TEST_P(StartAtLowLevelTest, PlacesSeveralFoodItemsAndNoPoison) {
    const LowLevelCase& c = GetParam();
    // Must come before the start, which places items by the counts of the current level.
    game.changeLevel(c.level);
    for (const XY& food : c.food) {
        random.pushCell(food.x, food.y);
    }
    random.push({0});  // the first snake's direction; no poison draws before it

    game.startGame();

    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(countKind(s.board, CellKind::Food), c.foodCells);
    EXPECT_EQ(countKind(s.board, CellKind::Poison), 0);
}

// The scripts show 6 - level attempts: five at level 1 down to two at level 4. Level 2 draws (2,
// 2) twice, so four attempts leave three cells; at level 3 the first snake covers (12, 5), so
// three leave two.
INSTANTIATE_TEST_SUITE_P(
    Levels, StartAtLowLevelTest,
    ::testing::Values(LowLevelCase{1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, 5},
                      LowLevelCase{2, {{0, 0}, {1, 1}, {2, 2}, {2, 2}}, 3},
                      LowLevelCase{3, {{0, 0}, {1, 1}, {12, 5}}, 2},  // one under the snake
                      LowLevelCase{4, {{0, 0}, {1, 1}}, 2}));

TEST_F(EngineTest, StartTwiceGivesAFreshLayout) {
    random.push({1, 1, 2, 2, 0});
    game.startGame();
    // Differs from the first script in both items and the direction, so anything kept from the
    // first start would show in the exact board comparison.
    random.push({7, 7, 8, 8, 1});
    game.startGame();
    EXPECT_EQ(occupiedCells(s.board),
              join({{7, 7, CellKind::Food}, {8, 8, CellKind::Poison}}, snakeOneStart()));
    EXPECT_EQ(s.snakeOne.direction, Direction::Down);
}

TEST_F(EngineTest, StartWhoseRedrawFailsStopsThereWithTheTimerOn) {
    // A maze has to be selected here, or finding no walls afterwards would prove nothing about the
    // order.
    screen.selectMaze(Maze::Tunnel);
    screen.failDrawFrom = 2;  // the clearing draws an empty board; the next one fails
    s.timeOne = 8;
    random.push({1, 1, 2, 2, 0});

    EXPECT_THROW(game.startGame(), PictureError);

    EXPECT_TRUE(screen.timerEnabled);
    EXPECT_EQ(s.timeOne, 8) << "the counters are reset only after the drawing";
    EXPECT_EQ(countKind(s.board, CellKind::Maze), 0) << "the walls are built after the drawing";
    // The failing drawing is still logged, and the maze questions that normally follow it are
    // absent, which pins the point where the start was abandoned.
    EXPECT_EQ(screen.log, concat({{"draw", "timer on"}, opponentQuestions(), {"draw"}}));
}

}  // namespace
}  // namespace quillbar::testing

// One game step: the reversal guard, the wrap-around, the scores, eating,
// poison, collisions and the order of the two snakes' moves.
#include <array>
#include <optional>
#include <utility>

#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

using Cells = std::vector<CellAt>;
using Log = std::vector<std::string>;

// The two human movers: the first player, and the second player with
// "2 Players" selected.
enum class Player { One, Two };

// Also serves as the suffix of the test names for suites that run once per player.
const char* nameOf(Player player) {
    return player == Player::One ? "One" : "Two";
}

// GoogleTest finds this by the argument's type and prints PlayerOne or PlayerTwo in place of the
// raw bytes.
void PrintTo(Player player, std::ostream* os) {
    *os << "Player" << nameOf(player);
}

// The tests share one pattern: lay the snakes straight into the state s, put obstacles on the
// board, queue the random numbers the step will draw, run gameStep, then compare s, the board and
// the screen's log. The helpers here let one test body serve either player.
class StepTest : public EngineTest {
  protected:
    // Returns a reference into the game's own state, so what a test writes through it is what the
    // next step works on.
    SnakeState& snakeOf(Player player) { return player == Player::One ? s.snakeOne : s.snakeTwo; }
    static CellKind kindOf(Player player) {
        return player == Player::One ? CellKind::SnakeOne : CellKind::SnakeTwo;
    }
    static std::string labelOf(Player player) {
        return player == Player::One ? "PlayerOne" : "PlayerTwo";
    }
    // For the second player: select "2 Players" and give the first snake a
    // harmless one-cell body far away (it moves up column 2).
    void prepare(Player player) {
        // In this mode a step moves the first snake as well, so it needs a valid body. From (2, 2)
        // its first move ends on (2, 1), which tests comparing the whole board must expect. For
        // the first player nothing has to be prepared.
        if (player == Player::Two) {
            screen.selectOpponent(Opponent::SecondPlayer);
            laySnake(s.snakeOne, CellKind::SnakeOne, 2, 2, 1, Direction::Up);
        }
    }
    // A game-over sequence logs "timer off" once, while its label blinks ten times, so this entry
    // counts the sequences.
    int gameOvers() const { return screen.count("timer off"); }
};

// ---------------------------------------------------------------------------
// Reversal guard and wrap-around

struct GuardCase {
    // previous is the heading of the last move, pressed the one set since then, and moved the one
    // the step must take.
    Direction previous;
    Direction pressed;
    Direction moved;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << "last move " << c.previous << ", pressed " << c.pressed << ", moves " << c.moved;
}

class ReversalGuardTest : public StepTest,
                          public ::testing::WithParamInterface<std::tuple<Player, GuardCase>> {};

TEST_P(ReversalGuardTest, TurnsAHeadingStraightBackIntoTheLastMovesHeading) {
    const auto [player, c] = GetParam();
    prepare(player);
    SnakeState& snake = snakeOf(player);
    // laySnake comes first, and then only direction is overwritten, so the heading of the last
    // move stays at previous. In the other order the pressed heading would be lost.
    laySnake(snake, kindOf(player), 12, 12, 3, c.previous);
    snake.direction = c.pressed;
    // Asked before the step, because the step rewrites both headings and the question would then
    // have another answer.
    EXPECT_EQ(nextHeading(snake), c.moved) << "told before the step as the step takes it";

    game.gameStep();

    // For last move Up and pressed Down the guard gives Up, so the head goes from (12, 12) to (12,
    // 11). Down would have put it on (12, 13), where the second segment lies.
    EXPECT_EQ(snake.headX, 12 + stepX(c.moved));
    EXPECT_EQ(snake.headY, 12 + stepY(c.moved));
    EXPECT_EQ(snake.direction, c.moved) << "the guard writes the heading back";
    EXPECT_EQ(snake.prevDirection, c.moved);
    EXPECT_EQ(gameOvers(), 0);
}

// All sixteen pairs of headings for both players, 32 cases. Only the four straight reversals move
// otherwise than pressed.
INSTANTIATE_TEST_SUITE_P(
    EveryPair, ReversalGuardTest,
    ::testing::Combine(
        ::testing::Values(Player::One, Player::Two),
        ::testing::Values(GuardCase{Direction::Up, Direction::Up, Direction::Up},
                          GuardCase{Direction::Up, Direction::Right, Direction::Right},
                          GuardCase{Direction::Up, Direction::Down, Direction::Up},
                          GuardCase{Direction::Up, Direction::Left, Direction::Left},
                          GuardCase{Direction::Right, Direction::Up, Direction::Up},
                          GuardCase{Direction::Right, Direction::Right, Direction::Right},
                          GuardCase{Direction::Right, Direction::Down, Direction::Down},
                          GuardCase{Direction::Right, Direction::Left, Direction::Right},
                          GuardCase{Direction::Down, Direction::Up, Direction::Down},
                          GuardCase{Direction::Down, Direction::Right, Direction::Right},
                          GuardCase{Direction::Down, Direction::Down, Direction::Down},
                          GuardCase{Direction::Down, Direction::Left, Direction::Left},
                          GuardCase{Direction::Left, Direction::Up, Direction::Up},
                          GuardCase{Direction::Left, Direction::Right, Direction::Left},
                          GuardCase{Direction::Left, Direction::Down, Direction::Down},
                          GuardCase{Direction::Left, Direction::Left, Direction::Left})));

struct WrapCase {
    int fromX;
    int fromY;
    Direction heading;
    int toX;
    int toY;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << "(" << c.fromX << "," << c.fromY << ") heading " << c.heading << " to (" << c.toX << ","
        << c.toY << ")";
}

class WrapTest : public StepTest,
                 public ::testing::WithParamInterface<std::tuple<Player, WrapCase>> {};

TEST_P(WrapTest, HeadLeavingTheBoardComesBackOnTheOtherSide) {
    const auto [player, c] = GetParam();
    prepare(player);
    SnakeState& snake = snakeOf(player);
    // The body trails behind the head, away from the edge it faces: for (24, 7) heading Right it
    // covers x = 22 to 24. The cell on the far side is therefore free, and a game over would point
    // to a wrong wrap.
    laySnake(snake, kindOf(player), c.fromX, c.fromY, 3, c.heading);

    game.gameStep();

    EXPECT_EQ(snake.headX, c.toX);
    EXPECT_EQ(snake.headY, c.toY);
    EXPECT_EQ(cell(c.toX, c.toY), kindOf(player));
    EXPECT_EQ(gameOvers(), 0);
}

// The corner cases show that only the axis of the move wraps: (24, 24) heading Down goes to (24,
// 0) and keeps its x. The last two cases stop on the edge's own cell, where nothing may wrap yet.
INSTANTIATE_TEST_SUITE_P(
    EveryEdge, WrapTest,
    ::testing::Combine(::testing::Values(Player::One, Player::Two),
                       ::testing::Values(WrapCase{24, 7, Direction::Right, 0, 7},
                                         WrapCase{3, 0, Direction::Up, 3, 24},
                                         WrapCase{0, 9, Direction::Left, 24, 9},
                                         WrapCase{6, 24, Direction::Down, 6, 0},
                                         WrapCase{24, 24, Direction::Down, 24, 0},
                                         WrapCase{0, 0, Direction::Up, 0, 24},
                                         WrapCase{23, 1, Direction::Right, 24, 1},
                                         WrapCase{1, 1, Direction::Up, 1, 0})));

// Four moves in one heading from two cells before an edge: onto the edge's
// cell, across to the far side, and on. Each heading crosses its edge in the
// first column or row, the middle one and the last, so every edge cell that a
// heading enters or leaves is in the table.
struct CrossingCase {
    // path lists the cells the head reaches after the first to the fourth move. The start cell is
    // not part of it.
    Direction heading;
    int startX;
    int startY;
    std::array<std::pair<int, int>, 4> path;
};

void PrintTo(const CrossingCase& c, std::ostream* os) {
    *os << "(" << c.startX << "," << c.startY << ") heading " << c.heading;
}

// Up from (12, 2), for example, reaches (12, 1) and the edge cell (12, 0), crosses to (12, 24) and
// goes on to (12, 23). The coordinate across the heading stays the same throughout.
const CrossingCase kCrossings[] = {
    {Direction::Up, 0, 2, {{{0, 1}, {0, 0}, {0, 24}, {0, 23}}}},
    {Direction::Up, 12, 2, {{{12, 1}, {12, 0}, {12, 24}, {12, 23}}}},
    {Direction::Up, 24, 2, {{{24, 1}, {24, 0}, {24, 24}, {24, 23}}}},
    {Direction::Down, 0, 22, {{{0, 23}, {0, 24}, {0, 0}, {0, 1}}}},
    {Direction::Down, 12, 22, {{{12, 23}, {12, 24}, {12, 0}, {12, 1}}}},
    {Direction::Down, 24, 22, {{{24, 23}, {24, 24}, {24, 0}, {24, 1}}}},
    {Direction::Right, 22, 0, {{{23, 0}, {24, 0}, {0, 0}, {1, 0}}}},
    {Direction::Right, 22, 12, {{{23, 12}, {24, 12}, {0, 12}, {1, 12}}}},
    {Direction::Right, 22, 24, {{{23, 24}, {24, 24}, {0, 24}, {1, 24}}}},
    {Direction::Left, 2, 0, {{{1, 0}, {0, 0}, {24, 0}, {23, 0}}}},
    {Direction::Left, 2, 12, {{{1, 12}, {0, 12}, {24, 12}, {23, 12}}}},
    {Direction::Left, 2, 24, {{{1, 24}, {0, 24}, {24, 24}, {23, 24}}}},
};

// Every crossing for the two players; the weak computer's for the headings
// it takes, up and right.
std::vector<std::tuple<Mover, CrossingCase>> crossingsOfEachMover() {
    // Twelve crossings for each player and the six Up and Right ones for the weak computer make 30
    // cases.
    std::vector<std::tuple<Mover, CrossingCase>> cases;
    for (const Mover mover : {Mover::PlayerOne, Mover::PlayerTwo, Mover::Weak}) {
        for (const CrossingCase& crossing : kCrossings) {
            if (mover != Mover::Weak || crossing.heading == Direction::Up ||
                crossing.heading == Direction::Right) {
                cases.emplace_back(mover, crossing);
            }
        }
    }
    return cases;
}

class EdgeCrossingTest : public StepTest,
                         public ::testing::WithParamInterface<std::tuple<Mover, CrossingCase>> {};

// Each move puts the head on the next cell of the path, and the board holds
// the snake on the path's last three cells reached, nothing else of it.
TEST_P(EdgeCrossingTest, EveryMoveTakesTheNextCellOfThePath) {
    const auto [mover, c] = GetParam();
    // The weak computer steers the second snake too, so everything but the first player looks at
    // snakeTwo and its cell kind.
    const bool second = mover != Mover::PlayerOne;
    SnakeState& snake = second ? s.snakeTwo : s.snakeOne;
    const CellKind kind = second ? CellKind::SnakeTwo : CellKind::SnakeOne;
    if (mover == Mover::PlayerTwo) {
        screen.selectOpponent(Opponent::SecondPlayer);
        // The first snake, one cell long, moves right along row 6, away from
        // every path.
        laySnake(s.snakeOne, CellKind::SnakeOne, 6, 6, 1, Direction::Right);
    }
    laySnake(snake, kind, c.startX, c.startY, 3, c.heading);

    // Starts with the three cells just laid, last segment first. For Up from (12, 2) these are
    // (12, 4), (12, 3) and (12, 2), so after the first move the last three entries are (12, 3),
    // (12, 2) and (12, 1), as the board should show.
    std::vector<std::pair<int, int>> reached{
        {wrap(c.startX - 2 * stepX(c.heading)), wrap(c.startY - 2 * stepY(c.heading))},
        {wrap(c.startX - stepX(c.heading)), wrap(c.startY - stepY(c.heading))},
        {c.startX, c.startY}};
    for (const auto& [x, y] : c.path) {
        if (mover == Mover::Weak) {
            // The weak computer draws one number for each move, 0 for up and 1 for right, so
            // exactly one is queued before every move to keep it on the path.
            random.push({c.heading == Direction::Up ? 0 : 1});
        }
        runMove(mover);
        reached.emplace_back(x, y);
        EXPECT_EQ(std::pair(snake.headX, snake.headY), std::pair(x, y));
        Cells expected;
        // Three entries exist from the start, so end() - 3 is valid on the first move too. The
        // iterators are taken anew in each round, as emplace_back may have moved the storage.
        for (auto cell = reached.end() - 3; cell != reached.end(); ++cell) {
            expected.push_back({cell->first, cell->second, kind});
        }
        Cells shown;
        // Only the mover's kind is compared, since the first snake is also on the board when the
        // second player moves. A cell the tail failed to clear would show up here as a fourth one.
        for (const CellAt& occupied : occupiedCells(s.board)) {
            if (occupied.kind == kind) {
                shown.push_back(occupied);
            }
        }
        EXPECT_EQ(shown, sorted(expected)) << "after the move to (" << x << "," << y << ")";
    }
    EXPECT_EQ(gameOvers(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryEdge, EdgeCrossingTest, ::testing::ValuesIn(crossingsOfEachMover()));

// ---------------------------------------------------------------------------
// Step counters and scores: shown before the move, from the length before it

struct ScoreCase {
    // length is the length before the step, from which the expected score is worked out.
    std::int32_t level;
    std::int32_t length;
    std::int32_t score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << "level " << c.level << ", length " << c.length << ", score " << c.score;
}

class ScoreTest : public StepTest,
                  public ::testing::WithParamInterface<std::tuple<Player, ScoreCase>> {};

// The score is (length - 5) * level: level 7 with length 3 gives -2 * 7 = -14, and level 10 with
// length 20 gives 15 * 10 = 150. Below length 5 it is negative and not cut off at zero.
TEST_P(ScoreTest, IsLengthLessFiveTimesTheLevel) {
    const auto [player, c] = GetParam();
    prepare(player);
    game.changeLevel(c.level);
    // The longest body, 20 cells, runs from y = 3 up over the edge and ends on y = 9, as 3 - 19
    // wraps to 9. The head's next cell, (12, 4), is still free, so no game over gets into the log.
    laySnake(snakeOf(player), kindOf(player), 12, 3, c.length, Direction::Down);
    // Different counts for the two snakes, so a step that raised the wrong counter would be
    // noticed: 6 must become 7, and 2 must become 3.
    s.timeOne = 6;
    s.timeTwo = 2;

    game.gameStep();

    if (player == Player::One) {
        EXPECT_EQ(s.scoreOne, c.score);
        EXPECT_EQ(s.timeOne, 7);
        // The first three entries turn the labels off. The first snake's counts come next.
        const Log start(screen.log.begin() + 3, screen.log.begin() + 6);
        EXPECT_EQ(start, (Log{"show TimeOne 7", "show LengthOne " + std::to_string(c.length),
                              "show ScoreOne " + std::to_string(c.score)}));
    } else {
        EXPECT_EQ(s.scoreTwo, c.score);
        EXPECT_EQ(s.timeTwo, 3);
        // The second snake's part follows the first snake's drawing.
        const Log actions = screen.actions();
        const auto part = std::find(actions.begin(), actions.end(), "draw");
        // Without a "draw" entry part would be the end, and the range below would run past the
        // log. The assertion stops the test before that: four entries from part on are just enough
        // for part + 4.
        ASSERT_GE(actions.end() - part, 4);
        EXPECT_EQ(Log(part + 1, part + 4),
                  (Log{"show TimeTwo 3", "show LengthTwo " + std::to_string(c.length),
                       "show ScoreTwo " + std::to_string(c.score)}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScoreTest,
    ::testing::Combine(::testing::Values(Player::One, Player::Two),
                       ::testing::Values(ScoreCase{7, 3, -14}, ScoreCase{10, 20, 150},
                                         ScoreCase{5, 5, 0}, ScoreCase{3, 5, 0},
                                         ScoreCase{1, 4, -1}, ScoreCase{5, 6, 5})));

// Length 7 is 2 over five, so the first score of 10 comes from level 5, which is in force without
// a change. After changeLevel(10) the same length gives 20, while the score already shown is not
// worked out again.
TEST_F(StepTest, LevelChangeShowsInTheNextStepsScore) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 12, 3, 7, Direction::Down);
    game.gameStep();
    EXPECT_EQ(s.scoreOne, 10);
    game.changeLevel(10);
    game.gameStep();
    EXPECT_EQ(s.scoreOne, 20);
}

// ---------------------------------------------------------------------------
// The order of a step's calls in each mode

class StepOrderTest : public StepTest, public ::testing::WithParamInterface<Opponent> {};

TEST_P(StepOrderTest, HidesLabelsCountsMovesDrawsThenAsksEachMode) {
    const Opponent mode = GetParam();
    screen.selectOpponent(mode);
    random.push({0, 0, 1, 1, 0});  // food (0, 0), poison (1, 1), the first snake Up
    // Modes without a second snake draw no heading for it. A number queued for them would be left
    // over and fail the check of remaining() at the end.
    if (hasSecondSnake(mode)) {
        random.push({0});  // the second snake Up
    }
    game.startGame();
    // Drops what selecting the mode and Start have logged, so that the log can be compared from
    // its first entry.
    screen.log.clear();
    const OpponentInfo info = *infoOf(mode);
    // Only the weak computer draws a number for its move. The strong one and a human get none, and
    // the check that nothing remains queued covers the weak one's draw.
    if (info.steerer == Steerer::Computer) {
        switch (info.computer) {
            case Computer::Strong:
                break;
            case Computer::Weak:
                random.push({0});  // it moves up
                break;
        }
    }

    game.gameStep();

    // The chosen opponent's snake moves right after the question about it.
    const Log expected =
        concat({{"label PlayerOne off", "label PlayerTwo off", "label Computer off",
                 "show TimeOne 1", "show LengthOne 5", "show ScoreOne 0", "draw"},
                opponentQuestions(
                    mode, {"show TimeTwo 1", "show LengthTwo 5", "show ScoreTwo 0", "draw"})});
    // The whole log is compared, not parts of it, so an additional call, a missing one or a change
    // of order fails in each mode.
    EXPECT_EQ(screen.log, expected);
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(s.timeOne, 1);
    EXPECT_EQ(s.timeTwo, hasSecondSnake(mode) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, StepOrderTest, ::testing::ValuesIn(kOpponents),
                         [](const auto& testInfo) {
                             return std::string(quillbar::nameOf(testInfo.param));
                         });

// ---------------------------------------------------------------------------
// Ordinary moves and eating

TEST_F(StepTest, OrdinaryMoveShiftsTheBodyAndClearsTheCellTheLastSegmentLeft) {
    // Laid on x = 7 to 10 with the tail on (6, 10), one cell behind the last segment. The step
    // must clear (7, 10), which the last segment leaves.
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 4, Direction::Right);

    game.gameStep();

    const SnakeState& snake = s.snakeOne;
    EXPECT_EQ(occupiedCells(s.board), (Cells{{8, 10, CellKind::SnakeOne},
                                             {9, 10, CellKind::SnakeOne},
                                             {10, 10, CellKind::SnakeOne},
                                             {11, 10, CellKind::SnakeOne}}));
    // Five entries for a length of 4: the entry just behind the live ones keeps the cell the last
    // segment left, x = 7, and that is where the tail stands now.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(snake.bodyX[static_cast<std::size_t>(i)], 11 - i) << i;
    }
    EXPECT_EQ(snake.tailX, 7);
    EXPECT_EQ(snake.tailY, 10);
    EXPECT_EQ(snake.length, 4);
    // Random numbers are needed for new food and poison. A plain move by a human player draws
    // none.
    EXPECT_EQ(random.drawn(), 0);
}

TEST_F(StepTest, EatingGrowsByOneAndErasesWhateverLandsOnTheOldTailCell) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 5, Direction::Right);  // tail on (5, 10)
    cell(11, 10) = CellKind::Food;
    random.pushCell(5, 10);   // new food on the old tail cell
    random.pushCell(5, 10);   // poison rejected by that food...
    random.pushCell(20, 20);  // ...and drawn again

    game.gameStep();

    // The body is now on x = 6 to 11. The new food was placed on (5, 10) and then wiped out by the
    // clearing of the tail's cell, so the board below shows no food, while foodX and foodY still
    // name that cell.
    EXPECT_EQ(s.snakeOne.length, 6);
    EXPECT_FALSE(s.ateFood);
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(occupiedCells(s.board), sorted({{6, 10, CellKind::SnakeOne},
                                              {7, 10, CellKind::SnakeOne},
                                              {8, 10, CellKind::SnakeOne},
                                              {9, 10, CellKind::SnakeOne},
                                              {10, 10, CellKind::SnakeOne},
                                              {11, 10, CellKind::SnakeOne},
                                              {20, 20, CellKind::Poison}}));
    EXPECT_EQ(s.snakeOne.tailX, 5) << "the tail keeps its cell after eating";
    EXPECT_EQ(s.foodX, 5);
    EXPECT_EQ(s.foodY, 10);
    // Length 5 and score 0 are shown although the snake ends the step with 6, because the counts
    // come before the move. The sound plays before the drawing.
    EXPECT_EQ(screen.actions(),
              (Log{"label PlayerOne off", "label PlayerTwo off", "label Computer off",
                   "show TimeOne 1", "show LengthOne 5", "show ScoreOne 0", "sound Eat", "draw"}));

    // The longer snake scores from the next step on.
    screen.log.clear();
    game.gameStep();
    // Entries 0 to 3 are the three labels and the time. Length 6 at level 5 gives (6 - 5) * 5 = 5.
    EXPECT_EQ(Log(screen.log.begin() + 4, screen.log.begin() + 6),
              (Log{"show LengthOne 6", "show ScoreOne 5"}));
    // Now the last segment moves on from (6, 10) and that cell is cleared as in any plain move.
    // The length stays at 6.
    EXPECT_EQ(cell(6, 10), CellKind::Empty);
    EXPECT_EQ(s.snakeOne.length, 6);
}

TEST_F(StepTest, EatingOnTheFirstMoveClearsTheLiveLastSegment) {
    // Start lays the first snake on (11, 5) to (15, 5) with the head at the left end. Heading Up,
    // its first move enters (11, 4), where the food is put below.
    random.push({20, 20, 21, 21, 0});  // food, poison, Up
    game.startGame();
    cell(11, 4) = CellKind::Food;
    random.push({22, 22, 23, 23});

    game.gameStep();

    EXPECT_EQ(s.snakeOne.length, 6);
    // Eating leaves the tail in place and clears its cell. After laySnake that is a cell behind
    // the body, but straight after Start it is (15, 5), where the last segment still lies. So the
    // board shows five cells for a snake of length 6.
    EXPECT_EQ(cell(15, 5), CellKind::Empty);
    EXPECT_EQ(s.snakeOne.bodyX[5], 15) << "though still in the body list";
    EXPECT_EQ(countKind(s.board, CellKind::SnakeOne), 5);
}

// ---------------------------------------------------------------------------
// Poison

class PoisonTest : public StepTest, public ::testing::WithParamInterface<Player> {};

TEST_P(PoisonTest, ShortensTheSnakeSaysOuchAndLeavesTheFormerLastSegmentBehind) {
    const Player player = GetParam();
    prepare(player);
    SnakeState& snake = snakeOf(player);
    const CellKind kind = kindOf(player);
    laySnake(snake, kind, 10, 10, 5, Direction::Right);  // on x = 6..10
    cell(11, 10) = CellKind::Poison;
    random.pushCell(20, 20);

    game.gameStep();

    // The live segments are now on x = 8 to 11. The tail takes the next entry of the body list,
    // (7, 10), and clears it. The cell behind that, (6, 10), belongs to neither, so nothing in
    // this step clears it.
    EXPECT_EQ(snake.length, 4);
    EXPECT_EQ(random.remaining(), 0U) << "one poison batch and no food";
    // (6, 10) is the former last segment, left behind.
    Cells expected{{6, 10, kind},  {8, 10, kind},  {9, 10, kind},
                   {10, 10, kind}, {11, 10, kind}, {20, 20, CellKind::Poison}};
    if (player == Player::Two) {
        expected.push_back({2, 1, CellKind::SnakeOne});  // the first snake, one cell up
    }
    EXPECT_EQ(occupiedCells(s.board), sorted(expected));
    EXPECT_EQ(snake.tailX, 7);
    EXPECT_EQ(screen.count("sound Ouch"), 1);
    EXPECT_EQ(screen.count("sound Eat"), 0);
    EXPECT_EQ(gameOvers(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, PoisonTest, ::testing::Values(Player::One, Player::Two),
                         [](const auto& testInfo) { return std::string(nameOf(testInfo.param)); });

// One cell is queued, so the draw has to accept (11, 10) at once, before the head is written
// there. The head then covers the poison: the board has none left, while poisonX still names the
// cell.
TEST_F(StepTest, NewPoisonDrawnOnTheCellTheHeadEntersIsLostUnderTheHead) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 3, Direction::Right);
    cell(11, 10) = CellKind::Poison;
    random.pushCell(11, 10);

    game.gameStep();

    EXPECT_EQ(countKind(s.board, CellKind::Poison), 0);
    EXPECT_EQ(cell(11, 10), CellKind::SnakeOne);
    EXPECT_EQ(s.poisonX, 11);
}

class PoisonAtLengthOneTest : public StepTest, public ::testing::WithParamInterface<Player> {};

TEST_P(PoisonAtLengthOneTest, RunsTheGameOverAndClearsTheCellTheHeadEntered) {
    const Player player = GetParam();
    prepare(player);
    SnakeState& snake = snakeOf(player);
    laySnake(snake, kindOf(player), 10, 10, 1, Direction::Right);
    cell(11, 10) = CellKind::Poison;
    random.pushCell(20, 20);
    // The hook overwrites this at each drawing, so the last one counts. In the second player's
    // case the first snake's drawing comes earlier and still sees the poison on (11, 10).
    std::optional<CellKind> headCellAtDraw;
    screen.onDraw = [&] { headCellAtDraw = cell(11, 10); };

    game.gameStep();

    // At length 0 the tail takes the first entry of the body list, which is the head's new cell.
    // That is why (11, 10) is empty at the drawing, while (10, 10), the cell left by the move, is
    // not cleared.
    EXPECT_EQ(snake.length, 0);
    EXPECT_EQ(screen.count("label " + labelOf(player) + " on"), 10);
    EXPECT_EQ(gameOvers(), 1);
    EXPECT_EQ(cell(10, 10), kindOf(player)) << "the former head cell stays behind";
    EXPECT_EQ(headCellAtDraw, CellKind::Empty);
    // The second player's move ends by writing its head once more, after drawing.
    EXPECT_EQ(cell(11, 10), player == Player::One ? CellKind::Empty : CellKind::SnakeTwo);
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, PoisonAtLengthOneTest,
                         ::testing::Values(Player::One, Player::Two),
                         [](const auto& testInfo) { return std::string(nameOf(testInfo.param)); });

// ---------------------------------------------------------------------------
// Collisions: the game-over sequence runs, then the move completes

struct CollisionCase {
    // Becomes the end of the test's name, so it must be unique in the table and consist of letters
    // and digits.
    const char* name;
    Player player;
    int headX;  // the snake moves Right from here, in row 10
    int obstacleX;
    CellKind obstacle;
};

class CollisionTest : public StepTest, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(CollisionTest, RunsTheGameOverThenCompletesTheMove) {
    const CollisionCase& c = GetParam();
    prepare(c.player);
    SnakeState& snake = snakeOf(c.player);
    laySnake(snake, kindOf(c.player), c.headX, 10, 4, Direction::Right);
    // Put down after the body. For the snake kinds only this one cell is painted and no body list
    // names it, so these cases show that a collision is judged by the board alone.
    cell(c.obstacleX, 10) = c.obstacle;

    game.gameStep();

    // A game over does not cut the move short: after its ten blinks the head goes forward, the
    // body follows and the tail's cell is cleared, with the length unchanged.
    EXPECT_EQ(gameOvers(), 1);
    EXPECT_EQ(screen.count("label " + labelOf(c.player) + " on"), 10);
    EXPECT_EQ(snake.headX, c.obstacleX);
    EXPECT_EQ(cell(c.obstacleX, 10), kindOf(c.player)) << "the head replaces what it ran into";
    EXPECT_EQ(snake.length, 4);
    // Four cells back from headX = 10 cover x = 7 to 10, so the last segment lay on (7, 10).
    EXPECT_EQ(cell(wrap(c.headX - 3), 10), CellKind::Empty) << "the last segment's cell is cleared";
    EXPECT_EQ(snake.prevDirection, Direction::Right);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CollisionTest,
    ::testing::Values(CollisionCase{"OneIntoWall", Player::One, 10, 11, CellKind::Maze},
                      CollisionCase{"OneIntoItself", Player::One, 10, 11, CellKind::SnakeOne},
                      CollisionCase{"OneIntoSecondSnake", Player::One, 10, 11, CellKind::SnakeTwo},
                      CollisionCase{"OneIntoWallAcrossTheEdge", Player::One, 24, 0, CellKind::Maze},
                      CollisionCase{"TwoIntoWall", Player::Two, 10, 11, CellKind::Maze},
                      CollisionCase{"TwoIntoItself", Player::Two, 10, 11, CellKind::SnakeTwo},
                      CollisionCase{"TwoIntoFirstSnake", Player::Two, 10, 11, CellKind::SnakeOne},
                      CollisionCase{"TwoIntoWallAcrossTheEdge", Player::Two, 24, 0,
                                    CellKind::Maze}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(StepTest, HeadEnteringItsOwnLastSegmentCollides) {
    // A curled snake: head (10, 10), then (10, 11), (11, 11), last (11, 10).
    SnakeState& snake = s.snakeOne;
    // A curl needs its segments set one by one, with board and body list in agreement. The tail
    // goes on (12, 10), the cell behind the last segment.
    const int xs[] = {10, 10, 11, 11};
    const int ys[] = {10, 11, 11, 10};
    for (std::size_t i = 0; i < 4; ++i) {
        snake.bodyX[i] = xs[i];
        snake.bodyY[i] = ys[i];
        cell(xs[i], ys[i]) = CellKind::SnakeOne;
    }
    snake.headX = 10;
    snake.headY = 10;
    snake.length = 4;
    snake.tailX = 12;
    snake.tailY = 10;
    // The head came up from (10, 11), so the last move was Up. Right is then a plain turn that the
    // reversal guard lets through.
    snake.prevDirection = Direction::Up;
    snake.direction = Direction::Right;

    // The last segment would leave (11, 10) in this very step, but the cell is tested before the
    // tail moves, so the head still finds its own kind there.
    game.gameStep();

    EXPECT_EQ(gameOvers(), 1);
    // The head's cell is the one the tail then leaves, so it ends empty.
    EXPECT_EQ(cell(11, 10), CellKind::Empty);
}

TEST_F(StepTest, StepsAfterAGameOverCarryOnAndTheTailClearsTheFormerWall) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 2, Direction::Right);
    cell(11, 10) = CellKind::Maze;
    game.gameStep();
    EXPECT_EQ(gameOvers(), 1);
    EXPECT_EQ(cell(11, 10), CellKind::SnakeOne);
    // The first of these steps puts the body on x = 12 and 11, the second on 13 and 12. Only then
    // does the tail clear (11, 10), and it leaves an empty cell where the wall was.
    game.gameStep();
    game.gameStep();
    EXPECT_EQ(gameOvers(), 1);
    EXPECT_EQ(cell(11, 10), CellKind::Empty);
    EXPECT_EQ(s.snakeOne.headX, 13);
}

// ---------------------------------------------------------------------------
// Two snakes in one step

TEST_F(StepTest, BothPlayersOutInOneStepRunTheirSequencesInTurn) {
    screen.selectOpponent(Opponent::SecondPlayer);
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 3, Direction::Right);
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 20, 3, Direction::Right);
    cell(11, 10) = CellKind::Maze;
    cell(11, 20) = CellKind::Maze;

    game.gameStep();

    // The first snake's game over and its drawing are complete before the second snake's counts
    // appear. Both scores are (3 - 5) * 5 = -10.
    const Log expected = concat(
        {{"label PlayerOne off", "label PlayerTwo off", "label Computer off", "show TimeOne 1",
          "show LengthOne 3", "show ScoreOne -10"},
         gameOverCalls("PlayerOne"),
         {"draw"},
         opponentQuestions(Opponent::SecondPlayer,
                           concat({{"show TimeTwo 1", "show LengthTwo 3", "show ScoreTwo -10"},
                                   gameOverCalls("PlayerTwo"),
                                   {"draw"}}))});
    EXPECT_EQ(screen.log, expected);
}

TEST_F(StepTest, FirstSnakeMeetsTheSecondSnakesCellsAsTheyWereAtTheStartOfTheStep) {
    screen.selectOpponent(Opponent::SecondPlayer);
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 3, Direction::Right);
    // The second snake's last segment lies on (11, 10) and leaves it in this
    // very step, but only after the first snake has moved.
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 11, 12, 3, Direction::Down);

    game.gameStep();

    // The first snake is out on a cell that is vacated moments later. The second snake's tail then
    // clears (11, 10) without regard to the first head that has been written there.
    EXPECT_EQ(screen.count("label PlayerOne on"), 10);
    EXPECT_EQ(screen.count("label PlayerTwo on"), 0);
    EXPECT_EQ(cell(11, 10), CellKind::Empty) << "the second snake's tail clears it";
}

TEST_F(StepTest, SecondSnakeMayEnterTheCellTheFirstSnakesTailJustLeft) {
    screen.selectOpponent(Opponent::SecondPlayer);
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 3, Direction::Right);  // last segment (8, 10)
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 8, 11, 3, Direction::Up);

    // The first snake's move is finished, with (8, 10) cleared, before the second one tests the
    // cell it enters. This is the counterpart of the test above: the order favours the second
    // snake here.
    game.gameStep();

    EXPECT_EQ(gameOvers(), 0);
    EXPECT_EQ(cell(8, 10), CellKind::SnakeTwo);
}

// Both aim at (11, 10). The first snake moves there unhindered, the second then finds a snake's
// cell and is out, and as its move is still completed its head replaces the first one's.
TEST_F(StepTest, WhenBothHeadsAimAtOneCellTheFirstTakesItAndTheSecondIsOut) {
    screen.selectOpponent(Opponent::SecondPlayer);
    laySnake(s.snakeOne, CellKind::SnakeOne, 10, 10, 3, Direction::Right);
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 12, 10, 3, Direction::Left);

    game.gameStep();

    EXPECT_EQ(screen.count("label PlayerOne on"), 0);
    EXPECT_EQ(screen.count("label PlayerTwo on"), 10);
    EXPECT_EQ(cell(11, 10), CellKind::SnakeTwo);
}

TEST_F(StepTest, SecondSnakeRestoresItsHeadAfterDrawingWhenFoodLandedOnIt) {
    prepare(Player::Two);
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 20, 3, Direction::Right);
    cell(11, 20) = CellKind::Food;
    random.pushCell(11, 20);  // the new food lands on the head's own cell
    random.pushCell(0, 0);
    // A step in this mode draws twice, once after each snake's move. The first entry sees the food
    // that was laid out, the second sees the new food on top of the head.
    std::vector<CellKind> headAtDraw;
    screen.onDraw = [&] { headAtDraw.push_back(cell(11, 20)); };

    game.gameStep();

    EXPECT_EQ(headAtDraw, (std::vector<CellKind>{CellKind::Food, CellKind::Food}));
    EXPECT_EQ(cell(11, 20), CellKind::SnakeTwo);
    EXPECT_EQ(s.snakeTwo.length, 4);
    EXPECT_EQ(screen.count("sound Eat"), 1);
}

TEST_F(StepTest, SecondSnakeThatNoGameLaidOutStartsAtTheCornerAndIsOutEveryStep) {
    random.push({20, 20, 21, 21, 0});
    game.startGame();  // one player: the second snake stays as at program start
    screen.selectOpponent(Opponent::SecondPlayer);
    screen.log.clear();

    game.gameStep();

    // With its head on (0, 0) and the heading Up, the snake wraps to (0, 24). The length stays 0,
    // and the score shown is (0 - 5) * 5 = -25.
    EXPECT_EQ(s.snakeTwo.headX, 0);
    EXPECT_EQ(s.snakeTwo.headY, 24);
    EXPECT_EQ(s.snakeTwo.length, 0);
    EXPECT_EQ(cell(0, 24), CellKind::SnakeTwo);
    EXPECT_EQ(screen.count("show ScoreTwo -25"), 1);
    EXPECT_EQ(screen.count("label PlayerTwo on"), 10);
    // The second step adds one more sequence, so two game overs in all come from two steps, and
    // the head still moves on by a cell each time.
    game.gameStep();
    EXPECT_EQ(s.snakeTwo.headY, 23);
    EXPECT_EQ(gameOvers(), 2);
}

// Directly after Start the body lies to the right of the head while the last
// move counts as Right: Left and Right both run into the second segment.
struct FirstKeyCase {
    // player names whose label must blink. It is the player whose snake the key turns.
    Turn key;
    Player player;
    bool out;
};

void PrintTo(const FirstKeyCase& c, std::ostream* os) {
    *os << "snake " << (c.key.snake == Snake::One ? 1 : 2) << " heading " << c.key.direction
        << (c.out ? ", out" : ", safe");
}

class FirstKeyTest : public StepTest, public ::testing::WithParamInterface<FirstKeyCase> {};

TEST_P(FirstKeyTest, LeftOrRightBeforeTheFirstStepRunsIntoTheSecondSegment) {
    const FirstKeyCase& c = GetParam();
    screen.selectOpponent(Opponent::SecondPlayer);
    random.push({0, 0, 1, 1, 0, 0});  // both snakes start Up
    game.startGame();
    // The key comes before any step, so the last move still counts as Right. Left is then a
    // reversal that the guard turns into Right, and both keys lead from the first snake's head on
    // (11, 5) into its second segment on (12, 5).
    game.keyPressed(c.key);
    screen.log.clear();

    game.gameStep();

    EXPECT_EQ(screen.count("label " + labelOf(c.player) + " on"), c.out ? 10 : 0);
    // Counts the sequences of both snakes. The one that got no key keeps its drawn heading Up and
    // must not be out.
    EXPECT_EQ(gameOvers(), c.out ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FirstKeyTest,
    ::testing::Values(FirstKeyCase{Turn{Snake::One, Direction::Left}, Player::One, true},
                      FirstKeyCase{Turn{Snake::One, Direction::Right}, Player::One, true},
                      FirstKeyCase{Turn{Snake::One, Direction::Up}, Player::One, false},
                      FirstKeyCase{Turn{Snake::One, Direction::Down}, Player::One, false},
                      FirstKeyCase{Turn{Snake::Two, Direction::Left}, Player::Two, true},
                      FirstKeyCase{Turn{Snake::Two, Direction::Right}, Player::Two, true},
                      FirstKeyCase{Turn{Snake::Two, Direction::Up}, Player::Two, false},
                      FirstKeyCase{Turn{Snake::Two, Direction::Down}, Player::Two, false}));

// ---------------------------------------------------------------------------
// A failing redraw ends the step there

TEST_F(StepTest, FailingRedrawEndsTheStepBeforeTheSecondSnakeMoves) {
    prepare(Player::Two);
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 20, 3, Direction::Right);
    // Makes the very first drawing fail, which is the one after the first snake's move.
    screen.failDrawFrom = 1;

    // The exception leaves gameStep at that point, so the second snake's part, from its step
    // counter on, does not run.
    EXPECT_THROW(game.gameStep(), PictureError);

    // Nothing is rolled back: the first snake has gone from (2, 2) to (2, 1) and stays there,
    // while the second snake's head and counter are as they were laid out.
    EXPECT_EQ(s.snakeOne.headY, 1) << "the first snake's move stays done";
    EXPECT_EQ(s.snakeTwo.headX, 10);
    EXPECT_EQ(s.timeTwo, 0);
    EXPECT_EQ(screen.log.back(), "draw");
}

}  // namespace
}  // namespace quillbar::testing

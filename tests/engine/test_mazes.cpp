// The wall layouts and how Start lays them on the board.
#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "engine_fixture.h"
#include "mazes.h"

namespace quillbar::testing {
namespace {

using CellSet = std::set<std::pair<int, int>>;

// A straight run of wall cells: a row (fixed y) or a column (fixed x).
struct Run {
    // For a row, fixed is y and from..to runs over x; for a column it is the other way round. Both
    // ends are included, so 6 to 17 makes 12 cells.
    bool row;
    int fixed;
    int from;
    int to;
};

// The set keeps a cell named by two runs once, so overlapping runs would show up as a size below
// the sum of their lengths.
CellSet cellsOf(std::initializer_list<Run> runs) {
    CellSet cells;
    for (const Run& run : runs) {
        for (int i = run.from; i <= run.to; ++i) {
            cells.insert(run.row ? std::pair{i, run.fixed} : std::pair{run.fixed, i});
        }
    }
    return cells;
}

// Takes y first and then the x range, while column takes x first.
Run row(int y, int fromX, int toX) {
    return {true, y, fromX, toX};
}
Run column(int x, int fromY, int toY) {
    return {false, x, fromY, toY};
}

struct MazeCase {
    Maze maze;
    const char* name;
    // Typed separately as a check on the runs. Box has two rows of 25 and two columns of 23, which
    // leave the corners to the rows: 96 in all.
    std::size_t count;
    CellSet walls;
};

const MazeCase kMazeCases[] = {
    {Maze::Box, "Box", 96,
     cellsOf({row(0, 0, 24), row(24, 0, 24), column(0, 1, 23), column(24, 1, 23)})},
    {Maze::Tunnel, "Tunnel", 24, cellsOf({column(10, 6, 17), column(14, 6, 17)})},
    {Maze::Blockade, "Blockade", 56,
     cellsOf({row(3, 6, 15), column(18, 1, 7), column(4, 6, 17), row(10, 14, 22),
              column(18, 14, 22), row(20, 2, 10)})},
    {Maze::Twisted, "Twisted", 78,
     cellsOf({row(0, 0, 3), row(0, 6, 17), column(0, 1, 3), column(9, 1, 8), row(9, 0, 9),
              row(9, 15, 24), row(18, 0, 24), column(15, 19, 24)})},
    {Maze::Spiral, "Spiral", 50,
     cellsOf({column(8, 0, 12), row(7, 13, 24), column(17, 13, 24), row(17, 0, 12)})},
};

// The cases above are the walls written down a second time, by hand: a
// maze added to the game fails here until its walls are written down too,
// and only the plain board has none.
TEST(MazeListTest, EveryMazeButThePlainBoardHasItsWallsWrittenDownHere) {
    for (const Maze maze : kMazes) {
        const bool written = std::any_of(std::begin(kMazeCases), std::end(kMazeCases),
                                         [maze](const MazeCase& c) { return c.maze == maze; });
        if (maze == Maze::None) {
            EXPECT_TRUE(mazeCells(maze).empty());
            EXPECT_FALSE(written);
        } else {
            EXPECT_TRUE(written) << nameOf(maze) << " has no case in kMazeCases";
            EXPECT_FALSE(mazeCells(maze).empty()) << nameOf(maze) << " has no walls";
        }
    }
}

class MazeTest : public EngineTest, public ::testing::WithParamInterface<MazeCase> {};

TEST_P(MazeTest, LayoutHoldsExactlyItsRuns) {
    const MazeCase& c = GetParam();
    // Stops here if the hand-written runs do not add up, before they are used to judge the game's
    // layout.
    ASSERT_EQ(c.walls.size(), c.count) << "the runs themselves";
    CellSet layout;
    for (const MazeCell& wall : mazeCells(c.maze)) {
        // The insertion reports false for a cell already present, which catches duplicates that
        // the set comparison below cannot see.
        EXPECT_TRUE(layout.insert({wall.x, wall.y}).second)
            << "(" << int{wall.x} << "," << int{wall.y} << ") listed twice";
    }
    EXPECT_EQ(layout, c.walls);
}

TEST_P(MazeTest, CoversNoStartCellOfEitherSnake) {
    for (const MazeCell& wall : mazeCells(GetParam().maze)) {
        // Five cells for each snake. Walls may lie right beside them: Tunnel's column 14 begins in
        // row 6, just below the first snake's row 5.
        const bool firstStart = wall.y == 5 && wall.x >= 11 && wall.x <= 15;
        const bool secondStart = wall.y == 21 && wall.x >= 9 && wall.x <= 13;
        EXPECT_FALSE(firstStart || secondStart) << int{wall.x} << "," << int{wall.y};
    }
}

TEST_P(MazeTest, BuildMazesWritesTheSelectedLayoutOverWhateverIsThere) {
    const MazeCase& c = GetParam();
    // Every cell holds something; the layout's cells become walls, the
    // others keep their kind.
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            // Two kinds alternate like a chessboard, so the expected kind of a cell without a wall
            // follows from x + y and a stray write shows up.
            cell(x, y) = (x + y) % 2 == 0 ? CellKind::Food : CellKind::SnakeTwo;
        }
    }
    screen.selectMaze(c.maze);

    inner.buildMazes();

    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const CellKind expected = c.walls.contains({x, y}) ? CellKind::Maze
                                      : (x + y) % 2 == 0       ? CellKind::Food
                                                               : CellKind::SnakeTwo;
            ASSERT_EQ(cell(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(screen.log, mazeQuestions())
        << "each maze is asked about on its own and nothing is drawn";
}

TEST_P(MazeTest, StartLeavesTheSnakesWholeAndPutsTheWallsOverItems) {
    const MazeCase& c = GetParam();
    // Pairs are ordered by x and then y, so this is (0, 0) for Box and (10, 6) for Tunnel.
    const auto [wallX, wallY] = *c.walls.begin();
    screen.selectMaze(c.maze);
    screen.selectOpponent(Opponent::SecondPlayer);
    // Placement refuses wall cells, so this draw is accepted because startGame places the items
    // before it lays the walls. FoodX and FoodY go on naming the covered cell.
    random.push({wallX, wallY, 22, 12, 0, 0});  // food under a wall, poison clear of all

    game.startGame();

    EXPECT_EQ(countKind(s.board, CellKind::Maze), static_cast<int>(c.count));
    EXPECT_EQ(countKind(s.board, CellKind::SnakeOne), 5);
    EXPECT_EQ(countKind(s.board, CellKind::SnakeTwo), 5);
    EXPECT_EQ(countKind(s.board, CellKind::Food), 0) << "the only food lies under a wall";
    EXPECT_EQ(countKind(s.board, CellKind::Poison), 1);
    EXPECT_EQ(s.foodX, wallX);
    EXPECT_EQ(s.foodY, wallY);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, MazeTest, ::testing::ValuesIn(kMazeCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The one Food cell would reveal a board that was cleared, and any further occupied cell a wall
// that was laid.
TEST_F(EngineTest, NoMazeWritesNothing) {
    cell(3, 3) = CellKind::Food;
    screen.selectMaze(Maze::None);
    inner.buildMazes();
    EXPECT_EQ(occupiedCells(s.board), (std::vector<CellAt>{{3, 3, CellKind::Food}}));
}

// ComputerFirstStepTest relies on this wall: the second snake's head starts at (9, 21), so going
// Up runs into (9, 20) on the first step.
TEST_F(EngineTest, BlockadeWallsTheCellAboveTheSecondSnakesStart) {
    bool found = false;
    for (const MazeCell& wall : mazeCells(Maze::Blockade)) {
        found = found || (wall.x == 9 && wall.y == 20);
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace quillbar::testing

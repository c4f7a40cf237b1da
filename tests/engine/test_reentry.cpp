// Handlers that run inside a game-over blink: Start, Step and keys. The step
// that called the sequence then runs on, on whatever state they left.
#include "engine_fixture.h"

namespace quillbar::testing {
namespace {

using Cells = std::vector<CellAt>;
using Log = std::vector<std::string>;

const Log kStepStart{"label PlayerOne off", "label PlayerTwo off", "label Computer off"};
// A start's calls: the clearing's drawing, the first snake's timer, the
// questions about the opponents, the drawing, then those about the mazes.
const Log kStartCalls =
    concat({{"draw", "timer on"}, opponentQuestions(), {"draw"}, mazeQuestions()});
const Log kModeQuestions = opponentQuestions();

// The calls of a game-over sequence with `inner` handled at its first
// message pass.
Log sequenceWithFirstPass(const std::string& label, const Log& inner,
                          const Log& bestScoreCalls = {}) {
    Log calls = gameOverCalls(label, bestScoreCalls);
    calls.insert(calls.begin() + 4, inner.begin(), inner.end());
    return calls;
}

class ReentryTest : public EngineTest {};

TEST_F(ReentryTest, StartDuringTheBlinkReplacesTheGameAndTheStepFinishesOnTheNewOne) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 5, 12, 7, Direction::Right);  // scores 10
    cell(6, 12) = CellKind::Maze;
    screen.atMessages(1, [this] {
        random.push({20, 20, 21, 21, 0});  // food, poison, Up
        game.startGame();
    });

    game.gameStep();

    // The blink goes on showing the label after Start, and the best score
    // still takes the old game's score.
    const Log expected = concat(
        {kStepStart,
         {"show TimeOne 1", "show LengthOne 7", "show ScoreOne 10"},
         sequenceWithFirstPass("PlayerOne", kStartCalls, {"show BestScore 10", "highscore 10"}),
         {"draw"},
         kModeQuestions});
    EXPECT_EQ(screen.log, expected);
    EXPECT_EQ(s.highScore, 10);
    EXPECT_TRUE(screen.timerEnabled) << "Start enabled the timer after the sequence stopped it";
    EXPECT_EQ(s.timeOne, 0);

    // The rest of the move ran on the new snake: its head cell was written
    // again, the body shifted, and the tail cleared the new last segment.
    const SnakeState& snake = s.snakeOne;
    EXPECT_EQ(snake.length, 5);
    EXPECT_EQ(snake.prevDirection, Direction::Up);
    EXPECT_EQ(snake.bodyX[0], 11);
    EXPECT_EQ(snake.bodyX[1], 11);
    EXPECT_EQ(snake.bodyX[5], 15);
    EXPECT_EQ(snake.tailX, 15);
    EXPECT_EQ(snake.tailY, 5);
    EXPECT_EQ(occupiedCells(s.board), (Cells{{11, 5, CellKind::SnakeOne},
                                             {12, 5, CellKind::SnakeOne},
                                             {13, 5, CellKind::SnakeOne},
                                             {14, 5, CellKind::SnakeOne},
                                             {20, 20, CellKind::Food},
                                             {21, 21, CellKind::Poison}}));
}

TEST_F(ReentryTest, StepDuringTheBlinkRunsWholeInsideTheSuspendedStep) {
    laySnake(s.snakeOne, CellKind::SnakeOne, 5, 12, 3, Direction::Right);  // on x = 3..5
    cell(6, 12) = CellKind::Maze;
    screen.atMessages(1, [this] { game.gameStep(); });

    game.gameStep();

    const Log nested = concat({kStepStart,
                               {"show TimeOne 2", "show LengthOne 3", "show ScoreOne -10", "draw"},
                               kModeQuestions});
    const Log expected = concat({kStepStart,
                                 {"show TimeOne 1", "show LengthOne 3", "show ScoreOne -10"},
                                 sequenceWithFirstPass("PlayerOne", nested),
                                 {"draw"},
                                 kModeQuestions});
    EXPECT_EQ(screen.log, expected);
    EXPECT_EQ(s.timeOne, 2);
    // The nested step moved the head on from the wall to (7, 12); the outer
    // move then completed there, reading the head afresh, so the wall stays.
    EXPECT_EQ(s.snakeOne.headX, 7);
    EXPECT_EQ(
        occupiedCells(s.board),
        (Cells{{5, 12, CellKind::SnakeOne}, {6, 12, CellKind::Maze}, {7, 12, CellKind::SnakeOne}}));
    EXPECT_EQ(s.snakeOne.length, 3);
}

TEST_F(ReentryTest, KeyDuringTheBlinkSteersTheSecondSnakeLaterInTheSameStep) {
    screen.selectOpponent(Opponent::SecondPlayer);
    laySnake(s.snakeOne, CellKind::SnakeOne, 5, 12, 3, Direction::Right);
    cell(6, 12) = CellKind::Maze;
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 20, 3, Direction::Up);
    screen.atMessages(7, [this] { game.keyPressed(Turn{Snake::Two, Direction::Right}); });

    game.gameStep();

    EXPECT_EQ(s.snakeTwo.headX, 11);
    EXPECT_EQ(s.snakeTwo.headY, 20);
    EXPECT_EQ(s.snakeTwo.prevDirection, Direction::Right);
    EXPECT_EQ(screen.count("show LengthTwo 3"), 2) << "the key and the second snake's part";
}

TEST_F(ReentryTest, StartDuringTheComputersSequenceLeavesTheRestOfItsPartToTheNewGame) {
    screen.selectOpponent(Opponent::StrongComputer);
    laySnake(s.snakeTwo, CellKind::SnakeTwo, 10, 10, 3, Direction::Right);
    s.foodX = 20;
    s.foodY = 10;
    cell(11, 10) = CellKind::Maze;
    screen.atMessages(1, [this] {
        random.push({0, 0, 1, 1, 0, 0});
        game.startGame();
    });

    inner.moveComputer(Computer::Strong);

    // The wall was the second of the computer's tests; its third reads the
    // new game's head cell, which holds the new second snake: out again.
    EXPECT_EQ(screen.count("timer off"), 2);
    EXPECT_EQ(s.snakeTwo.length, 5);
    EXPECT_EQ(s.snakeTwo.bodyX[0], 9);
    EXPECT_EQ(s.snakeTwo.bodyX[5], 13);
    EXPECT_EQ(cell(13, 21), CellKind::Empty);
    EXPECT_EQ(cell(9, 21), CellKind::SnakeTwo);
    EXPECT_EQ(cell(11, 10), CellKind::Empty) << "the old game's wall went with the old board";
}

TEST_F(ReentryTest, StepsNestedInsideNestedSequencesUnwindInOrder) {
    // Every step runs into the wall row, and each sequence's first pass
    // runs the next step, three deep.
    laySnake(s.snakeOne, CellKind::SnakeOne, 5, 12, 3, Direction::Right);
    for (int x = 6; x < 25; ++x) {
        cell(x, 12) = CellKind::Maze;
    }
    int depth = 0;
    int deepest = 0;
    int nestedSteps = 0;
    screen.onEveryMessages = [&](int) {
        if (nestedSteps < 3) {
            ++nestedSteps;
            ++depth;
            deepest = std::max(deepest, depth);
            game.gameStep();
            --depth;
        }
    };

    game.gameStep();

    EXPECT_EQ(deepest, 3);
    EXPECT_EQ(s.timeOne, 4);
    EXPECT_EQ(screen.count("draw"), 4);
    EXPECT_EQ(screen.count("timer off"), 4) << "each step met a wall";
    EXPECT_EQ(screen.count("game over ends"), 4) << "each sequence told its own end";
    EXPECT_EQ(screen.messagesCalls(), 4 * 15);
    EXPECT_EQ(s.snakeOne.headX, 9);
    EXPECT_EQ(s.snakeOne.length, 3);
}

}  // namespace
}  // namespace quillbar::testing

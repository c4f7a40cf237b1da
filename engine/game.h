// The whole game: board, snakes, levels, scores and the rules that move them.
//
// One Game object holds every piece of game state. The windows read it and
// change it only through the operations below; the game reaches the windows
// only through the Presentation interface and draws its random numbers from a
// RandomSource.
//
// Nothing here guards against re-entry, on purpose: a game-over sequence
// processes pending window messages, so a Start, a Step or a key can run
// nested inside a step, and the step then runs on, on whatever state the
// nested handler left. Every read below is therefore made afresh.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "presentation.h"
#include "random_source.h"

namespace quillbar {

// What a board cell holds.
enum class CellKind : std::int8_t {
    Empty,
    SnakeOne,
    Food,
    Poison,
    Maze,
    SnakeTwo,
};

// Headings run clockwise from Up.
enum class Direction : std::int8_t {
    Up,
    Right,
    Down,
    Left,
};

// The heading straight back.
constexpr Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Right:
            return Direction::Left;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
    }
    return direction;
}

inline constexpr std::int32_t kBoardSize = 25;
inline constexpr std::int32_t kBodyCapacity = 650;
// The longest snake the body lists can hold: a move writes entry Length + 1.
inline constexpr std::int32_t kMaxLength = kBodyCapacity - 2;
// A placement call on a board so crowded that it could run for ever (its
// batches growing faster than they are used up) gives up after this many
// attempts. Such a call comes at every rabbit a long snake eats, inside the
// step and before the board is drawn: it must cost well under a frame. Ten
// thousand attempts take about 0.2 ms, and on any board where a call could
// run for ever its items have by then as good as surely taken every cell
// they may take.
inline constexpr std::int64_t kMaxPlacementAttempts = 10'000;

// Board[x][y]: x is the column (left to right), y the row (top to bottom).
using Board = std::array<std::array<CellKind, kBoardSize>, kBoardSize>;

struct SnakeState {
    std::array<std::int32_t, kBodyCapacity> bodyX{};  // index 0 is the head
    std::array<std::int32_t, kBodyCapacity> bodyY{};
    std::int32_t headX = 0;
    std::int32_t headY = 0;
    std::int32_t tailX = 0;  // the cell cleared at the end of a move
    std::int32_t tailY = 0;
    std::int32_t length = 0;
    Direction direction = Direction::Up;      // heading for the next move
    Direction prevDirection = Direction::Up;  // heading of the last move
};

// The heading the snake's next move takes: its Direction, unless that points
// straight back along its last move, when it keeps the heading of that move.
// The step steers by this, and the board's description tells it.
Direction nextHeading(const SnakeState& snake);

struct GameState {
    Board board{};  // every cell empty
    SnakeState snakeOne{};
    SnakeState snakeTwo{};

    // Level settings: written only by the level control, kept across games.
    std::int32_t level = 5;
    std::int32_t foodPerPlacement = 1;
    std::int32_t poisonPerPlacement = 1;

    std::int32_t highScore = 0;
    std::int32_t timeOne = 0;
    std::int32_t timeTwo = 0;
    std::int32_t scoreOne = 0;
    std::int32_t scoreTwo = 0;

    // The cells that the last placements drew; the strong computer steers
    // for the food cell.
    std::int32_t foodX = 0;
    std::int32_t foodY = 0;
    std::int32_t poisonX = 0;
    std::int32_t poisonY = 0;

    bool ateFood = false;  // set and cleared within one snake's move
};

// A snake as the board shows it: where its head is, its length, and the
// heading of its next move.
struct SnakeView {
    std::int32_t headX = 0;
    std::int32_t headY = 0;
    std::int32_t length = 0;
    Direction heading = Direction::Up;
};

// The two snakes a player can steer.
enum class Snake { One, Two };

// A turn asked for by a key or a controller: this snake, this heading.
struct Turn {
    Snake snake;
    Direction direction;
    friend bool operator==(const Turn&, const Turn&) = default;
};

class Game {
  public:
    Game(Presentation& presentation, RandomSource& random);

    // What the windows draw and show: the board, the first snake as a
    // screen reader hears of it, and the level.
    const Board& board() const { return state_.board; }
    SnakeView snakeOne() const;
    std::int32_t level() const { return state_.level; }

    // Seeds the generator from the calendar clock in whole seconds.
    void seedRandom();

    // Clears the board, places food and poison, lays out the snakes for the
    // chosen opponent, starts the clock and builds the chosen maze.
    void startGame();

    // One step of the game: the first snake, then the second snake's part
    // for the chosen opponent.
    void gameStep();

    // Input. A key sets a heading (when it is a turn) and rewrites both
    // length fields, whatever key it is; the last turn before a step counts.
    // steer() only sets a heading: the second player's buttons.
    void keyPressed(std::optional<Turn> turn);
    void steer(Snake snake, Direction direction);
    // The level control, 1 to 10: sets the level and the food and poison
    // per placement.
    void changeLevel(std::int32_t level);

  private:
    // The engine tests' way in, to set up boards and run single routines.
    friend class GameTestAccess;

    enum class Mover { PlayerOne, PlayerTwo };
    using GameOverFn = void (Game::*)();

    // 0 for n = 0, otherwise the generator's next value modulo n.
    std::int32_t randomInt(std::int32_t n);

    void clearBoard();
    void placeFood();
    void placePoison();
    void initSnakeOne();
    void initSnakeTwo();
    void buildMazes();

    void moveSecondSnake(Opponent opponent);
    void gameOverOne();
    void gameOverTwo();
    void gameOverComputer();

    void moveSnake(Mover mover);
    void moveComputer(Computer computer);
    void completeMove(SnakeState& snake, CellKind kind, GameOverFn outRoutine, bool sounds,
                      std::optional<Direction> moved);
    void shiftBody(SnakeState& snake);
    CellKind& headCell(const SnakeState& snake);
    void gameOver(GameOverOf whose, bool secondScoreOpensWindow);
    void place(std::int32_t count, CellKind kind, CellKind otherItem, std::int32_t& drawnX,
               std::int32_t& drawnY);
    void layOutSnake(SnakeState& snake, std::int32_t headX, std::int32_t headY, CellKind kind);
    std::int32_t score(std::int32_t length) const;
    SnakeState& snakeOf(Snake which);

    GameState state_;
    Presentation& presentation_;
    RandomSource& random_;
};

}  // namespace quillbar

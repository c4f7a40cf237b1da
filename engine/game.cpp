#include "game.h"

#include <ctime>

#include "mazes.h"

namespace quillbar {
namespace {

constexpr std::int32_t kLastCell = kBoardSize - 1;

bool onBoard(std::int32_t x, std::int32_t y) {
    return x >= 0 && x <= kLastCell && y >= 0 && y <= kLastCell;
}

// A heading straight back is replaced by the heading of the last move.
void applyReversalGuard(SnakeState& snake) {
    snake.direction = nextHeading(snake);
}

// One cell in the given heading, re-entering on the far side of the board.
void moveHead(SnakeState& snake, Direction direction) {
    switch (direction) {
        case Direction::Up:
            if (--snake.headY < 0) {
                snake.headY = kLastCell;
            }
            break;
        case Direction::Right:
            if (++snake.headX > kLastCell) {
                snake.headX = 0;
            }
            break;
        case Direction::Down:
            if (++snake.headY > kLastCell) {
                snake.headY = 0;
            }
            break;
        case Direction::Left:
            if (--snake.headX < 0) {
                snake.headX = kLastCell;
            }
            break;
    }
}

}  // namespace

Direction nextHeading(const SnakeState& snake) {
    return snake.prevDirection == opposite(snake.direction) ? snake.prevDirection : snake.direction;
}

Game::Game(Presentation& presentation, RandomSource& random)
    : presentation_(presentation), random_(random) {}

SnakeView Game::snakeOne() const {
    const SnakeState& snake = state_.snakeOne;
    return {snake.headX, snake.headY, snake.length, nextHeading(snake)};
}

std::int32_t Game::randomInt(std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    return random_.next() % n;
}

void Game::seedRandom() {
    random_.seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

// ---------------------------------------------------------------------------
// Setting up a game

void Game::startGame() {
    clearBoard();
    placeFood();
    placePoison();
    initSnakeOne();
    // One question per opponent with a second snake, each asked on its own;
    // the choices share one group, so at most one lays out the second snake.
    for (const Opponent opponent : kOpponents) {
        if (hasSecondSnake(opponent) && presentation_.opponent() == opponent) {
            initSnakeTwo();
        }
    }
    presentation_.drawBoard();
    state_.timeOne = 0;
    state_.timeTwo = 0;
    // The walls go into the board after the drawing: they show at the next
    // one, although a snake collides with them at once.
    buildMazes();
}

void Game::clearBoard() {
    for (std::int32_t x = 0; x < kBoardSize; ++x) {
        for (std::int32_t y = 0; y < kBoardSize; ++y) {
            state_.board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                CellKind::Empty;
        }
    }
    state_.snakeOne.bodyX.fill(-1);
    state_.snakeOne.bodyY.fill(-1);
    presentation_.drawBoard();
}

void Game::placeFood() {
    place(state_.foodPerPlacement, CellKind::Food, CellKind::Poison, state_.foodX, state_.foodY);
}

void Game::placePoison() {
    place(state_.poisonPerPlacement, CellKind::Poison, CellKind::Food, state_.poisonX,
          state_.poisonY);
}

// Each attempt draws x, then y. A cell holding the first snake, a wall or the
// other kind of item rejects the attempt, and a rejection asks for a whole new
// batch of `count` attempts (a counter of outstanding attempts gives the same
// draws as running the batch nested). Placing an item never changes which
// cells reject, so the share p of rejecting cells is fixed for the call: with
// no acceptable cell the attempts would never run out, and the call draws
// nothing; with count * p of 1 or more the batches can outgrow the attempts
// for ever, and the call stops after kMaxPlacementAttempts. Below that the
// call always ends, and it runs to its end.
void Game::place(std::int32_t count, CellKind kind, CellKind otherItem, std::int32_t& drawnX,
                 std::int32_t& drawnY) {
    if (count <= 0) {
        return;
    }
    auto rejects = [otherItem](CellKind cell) {
        return cell == CellKind::SnakeOne || cell == otherItem || cell == CellKind::Maze;
    };
    std::int64_t rejecting = 0;
    for (const auto& column : state_.board) {
        for (const CellKind cell : column) {
            rejecting += rejects(cell) ? 1 : 0;
        }
    }
    constexpr std::int64_t kCells = std::int64_t{kBoardSize} * kBoardSize;
    if (rejecting == kCells) {
        return;
    }
    const bool mayRunForEver = count * rejecting >= kCells;

    std::int64_t outstanding = count;
    std::int64_t attempts = 0;
    bool placedAny = false;
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    while (outstanding > 0) {
        if (mayRunForEver && attempts == kMaxPlacementAttempts) {
            if (placedAny) {
                drawnX = lastX;
                drawnY = lastY;
            }
            return;
        }
        --outstanding;
        ++attempts;
        drawnX = randomInt(kBoardSize);
        drawnY = randomInt(kBoardSize);
        auto& cell =
            state_.board[static_cast<std::size_t>(drawnX)][static_cast<std::size_t>(drawnY)];
        if (rejects(cell)) {
            outstanding += count;
        } else {
            cell = kind;
            placedAny = true;
            lastX = drawnX;
            lastY = drawnY;
        }
    }
}

void Game::initSnakeOne() {
    SnakeState& snake = state_.snakeOne;
    snake.prevDirection = Direction::Right;
    snake.direction = randomInt(2) == 0 ? Direction::Up : Direction::Down;
    layOutSnake(snake, 11, 5, CellKind::SnakeOne);
    presentation_.setTimerEnabled(true);
}

void Game::initSnakeTwo() {
    SnakeState& snake = state_.snakeTwo;
    snake.prevDirection = Direction::Right;
    snake.direction = randomInt(2) == 0 ? Direction::Up : Direction::Down;
    layOutSnake(snake, 9, 21, CellKind::SnakeTwo);
}

// Five segments in a row, the head on the left. The tail cell starts on the
// last live segment.
void Game::layOutSnake(SnakeState& snake, std::int32_t headX, std::int32_t headY, CellKind kind) {
    snake.headX = headX;
    snake.headY = headY;
    snake.length = 5;
    for (std::int32_t i = 0; i < snake.length; ++i) {
        const auto index = static_cast<std::size_t>(i);
        state_.board[static_cast<std::size_t>(headX) + index][static_cast<std::size_t>(headY)] =
            kind;
        snake.bodyX[index] = headX + i;
        snake.bodyY[index] = headY;
    }
    snake.tailX = headX + snake.length - 1;
    snake.tailY = headY;
}

// One question per maze with walls, each asked on its own.
void Game::buildMazes() {
    for (const Maze maze : kMazes) {
        if (maze != Maze::None && presentation_.maze() == maze) {
            for (const MazeCell& wall : mazeCells(maze)) {
                state_.board[static_cast<std::size_t>(wall.x)][static_cast<std::size_t>(wall.y)] =
                    CellKind::Maze;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The step

std::int32_t Game::score(std::int32_t length) const {
    return (length - 5) * state_.level;
}

void Game::gameStep() {
    presentation_.setGameOverVisible(GameOverOf::PlayerOne, false);
    presentation_.setGameOverVisible(GameOverOf::PlayerTwo, false);
    presentation_.setGameOverVisible(GameOverOf::Computer, false);
    ++state_.timeOne;
    presentation_.showNumber(StatField::TimeOne, state_.timeOne);
    state_.scoreOne = score(state_.snakeOne.length);
    presentation_.showNumber(StatField::LengthOne, state_.snakeOne.length);
    presentation_.showNumber(StatField::ScoreOne, state_.scoreOne);
    moveSnake(Mover::PlayerOne);
    presentation_.drawBoard();

    // One question per opponent with a second snake, each asked afresh: a
    // game over during one opponent's move lets the player choose another,
    // which then moves in this same step.
    for (const Opponent opponent : kOpponents) {
        if (hasSecondSnake(opponent) && presentation_.opponent() == opponent) {
            moveSecondSnake(opponent);
        }
    }
}

void Game::moveSecondSnake(Opponent opponent) {
    const OpponentInfo info = *infoOf(opponent);
    switch (info.steerer) {
        case Steerer::Nobody:
            break;
        case Steerer::Hand: {
            ++state_.timeTwo;
            presentation_.showNumber(StatField::TimeTwo, state_.timeTwo);
            state_.scoreTwo = score(state_.snakeTwo.length);
            presentation_.showNumber(StatField::LengthTwo, state_.snakeTwo.length);
            presentation_.showNumber(StatField::ScoreTwo, state_.scoreTwo);
            moveSnake(Mover::PlayerTwo);
            presentation_.drawBoard();
            // Puts back a head whose cell an item or the tail clearing
            // replaced during the move; it shows at the next drawing.
            const SnakeState& two = state_.snakeTwo;
            state_.board[static_cast<std::size_t>(two.headX)][static_cast<std::size_t>(two.headY)] =
                CellKind::SnakeTwo;
            break;
        }
        case Steerer::Computer:
            moveComputer(info.computer);
            break;
    }
}

void Game::moveSnake(Mover mover) {
    const bool first = mover == Mover::PlayerOne;
    SnakeState& snake = first ? state_.snakeOne : state_.snakeTwo;
    const GameOverFn outRoutine = first ? &Game::gameOverOne : &Game::gameOverTwo;

    applyReversalGuard(snake);
    moveHead(snake, snake.direction);

    // Each test reads the cell afresh: a game-over sequence lets other
    // handlers run, and a Start there replaces the snake under our feet.
    if (headCell(snake) == CellKind::SnakeOne) {
        (this->*outRoutine)();
    }
    if (headCell(snake) == CellKind::SnakeTwo) {
        (this->*outRoutine)();
    }
    if (headCell(snake) == CellKind::Maze) {
        (this->*outRoutine)();
    }
    completeMove(snake, first ? CellKind::SnakeOne : CellKind::SnakeTwo, outRoutine, true,
                 std::nullopt);
}

void Game::moveComputer(Computer computer) {
    SnakeState& snake = state_.snakeTwo;
    ++state_.timeTwo;
    // The computer marks its head first: a placement may have put an item
    // on it since its last move.
    headCell(snake) = CellKind::SnakeTwo;
    presentation_.showNumber(StatField::TimeTwo, state_.timeTwo);
    state_.scoreTwo = score(snake.length);
    presentation_.showNumber(StatField::LengthTwo, snake.length);
    presentation_.showNumber(StatField::ScoreTwo, state_.scoreTwo);
    applyReversalGuard(snake);

    // The weak computer moves without turning: the heading it takes is not
    // written into its Direction.
    std::optional<Direction> moved;
    switch (computer) {
        case Computer::Strong:
            // Later comparisons win: vertical moves until the food's row is
            // reached, then horizontal ones. Never across an edge.
            if (snake.headX > state_.foodX) {
                snake.direction = Direction::Left;
            }
            if (snake.headX < state_.foodX) {
                snake.direction = Direction::Right;
            }
            if (snake.headY < state_.foodY) {
                snake.direction = Direction::Down;
            }
            if (snake.headY > state_.foodY) {
                snake.direction = Direction::Up;
            }
            moveHead(snake, snake.direction);
            break;
        case Computer::Weak:
            moved = randomInt(2) == 0 ? Direction::Up : Direction::Right;
            moveHead(snake, *moved);
            break;
    }

    if (headCell(snake) == CellKind::SnakeOne) {
        gameOverComputer();
    }
    if (headCell(snake) == CellKind::Maze) {
        gameOverComputer();
    }
    if (headCell(snake) == CellKind::SnakeTwo) {
        gameOverComputer();
    }
    completeMove(snake, CellKind::SnakeTwo, &Game::gameOverComputer, false, moved);
    presentation_.drawBoard();
}

// The rest of a move once the collision tests are done: poison, length 0,
// food, the head's cell, the body shift, growth and the tail. `moved` is the
// heading the snake took when it differs from its Direction (the weak
// computer), else none.
void Game::completeMove(SnakeState& snake, CellKind kind, GameOverFn outRoutine, bool sounds,
                        std::optional<Direction> moved) {
    if (headCell(snake) == CellKind::Poison) {
        if (sounds) {
            presentation_.playSound(Sound::Ouch);
        }
        // A snake already at length 0 (moving on after its game over) has
        // nothing left to lose.
        if (snake.length > 0) {
            --snake.length;
        }
        placePoison();
    }
    if (snake.length == 0) {
        (this->*outRoutine)();
    }
    if (headCell(snake) == CellKind::Food) {
        state_.ateFood = true;
    }
    headCell(snake) = kind;
    shiftBody(snake);

    // After eating, the tail keeps the cell cleared at the last ordinary
    // move, so no live segment is lost and the snake grows by one. A snake
    // that fills its body lists eats without growing.
    const bool grows = state_.ateFood && snake.length < kMaxLength;
    if (!grows) {
        const auto last = static_cast<std::size_t>(snake.length);
        snake.tailX = snake.bodyX[last];
        snake.tailY = snake.bodyY[last];
    }
    if (state_.ateFood) {
        if (sounds) {
            presentation_.playSound(Sound::Eat);
        }
        if (grows) {
            ++snake.length;
        }
        placeFood();
        placePoison();
        state_.ateFood = false;
    }
    snake.prevDirection = moved.value_or(snake.direction);
    if (onBoard(snake.tailX, snake.tailY)) {
        state_.board[static_cast<std::size_t>(snake.tailX)][static_cast<std::size_t>(snake.tailY)] =
            CellKind::Empty;
    }
}

// Moves every entry one place back (entry Length receives a copy of the last
// live segment) and puts the head in front.
void Game::shiftBody(SnakeState& snake) {
    for (auto i = static_cast<std::size_t>(snake.length) + 1; i >= 1; --i) {
        snake.bodyX[i] = snake.bodyX[i - 1];
        snake.bodyY[i] = snake.bodyY[i - 1];
    }
    snake.bodyX[0] = snake.headX;
    snake.bodyY[0] = snake.headY;
}

CellKind& Game::headCell(const SnakeState& snake) {
    return state_
        .board[static_cast<std::size_t>(snake.headX)][static_cast<std::size_t>(snake.headY)];
}

// ---------------------------------------------------------------------------
// Game over and the best score

void Game::gameOverOne() {
    gameOver(GameOverOf::PlayerOne, true);
}

void Game::gameOverTwo() {
    gameOver(GameOverOf::PlayerTwo, true);
}

void Game::gameOverComputer() {
    gameOver(GameOverOf::Computer, false);
}

// Stops the timer, blinks the Game Over five times (pending messages are handled
// after each change, so other handlers can run here), holds the screen for two
// seconds, then raises the best score. A best score taken from the second
// snake opens the New High Score window only for a human player. The windows
// are told when all this is done.
void Game::gameOver(GameOverOf whose, bool secondScoreOpensWindow) {
    presentation_.setTimerEnabled(false);
    for (int blink = 0; blink < 5; ++blink) {
        for (const bool visible : {true, false, true}) {
            presentation_.wait(50);
            presentation_.setGameOverVisible(whose, visible);
            presentation_.processMessages();
        }
    }
    presentation_.wait(2000);

    if (state_.scoreOne > state_.highScore) {
        state_.highScore = state_.scoreOne;
        presentation_.showNumber(StatField::BestScore, state_.highScore);
        presentation_.showHighScoreWindow(state_.highScore);
    }
    if (state_.scoreTwo > state_.highScore) {
        state_.highScore = state_.scoreTwo;
        presentation_.showNumber(StatField::BestScore, state_.highScore);
        if (secondScoreOpensWindow) {
            presentation_.showHighScoreWindow(state_.highScore);
        }
    }
    presentation_.gameOverSequenceEnded();
}

// ---------------------------------------------------------------------------
// Input

void Game::keyPressed(std::optional<Turn> turn) {
    if (turn) {
        steer(turn->snake, turn->direction);
    }
    presentation_.showNumber(StatField::LengthOne, state_.snakeOne.length);
    presentation_.showNumber(StatField::LengthTwo, state_.snakeTwo.length);
}

void Game::steer(Snake snake, Direction direction) {
    snakeOf(snake).direction = direction;
}

SnakeState& Game::snakeOf(Snake which) {
    switch (which) {
        case Snake::One:
            return state_.snakeOne;
        case Snake::Two:
            return state_.snakeTwo;
    }
    return state_.snakeOne;
}

void Game::changeLevel(std::int32_t level) {
    state_.level = level;
    state_.poisonPerPlacement = state_.level - 4;
    state_.foodPerPlacement = state_.level >= 5 ? 1 : 6 - state_.level;
}

}  // namespace quillbar

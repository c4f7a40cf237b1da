#include "game.h"

#include <ctime>

#include "mazes.h"

namespace quillbar {
namespace {

constexpr std::int32_t kLastCell = kBoardSize - 1;

bool onBoard(std::int32_t x, std::int32_t y) {
    return x >= 0 && x <= kLastCell && y >= 0 && y <= kLastCell;
}

std::int32_t opposite(std::int32_t direction) {
    std::int32_t result = direction + 2;
    if (result > 3) {
        result -= 4;
    }
    return result;
}

// A heading straight back is replaced by the heading of the last move.
void applyReversalGuard(SnakeState& snake) {
    snake.direction = nextHeading(snake);
}

// One cell in the given heading, re-entering on the far side of the board.
// Any other value leaves the head where it is.
void moveHead(SnakeState& snake, std::int32_t direction) {
    switch (direction) {
        case DirUp:
            if (--snake.headY < 0) {
                snake.headY = kLastCell;
            }
            break;
        case DirRight:
            if (++snake.headX > kLastCell) {
                snake.headX = 0;
            }
            break;
        case DirDown:
            if (++snake.headY > kLastCell) {
                snake.headY = 0;
            }
            break;
        case DirLeft:
            if (--snake.headX < 0) {
                snake.headX = kLastCell;
            }
            break;
        default:
            break;
    }
}

}  // namespace

std::int32_t nextHeading(const SnakeState& snake) {
    return snake.prevDirection == opposite(snake.direction) ? snake.prevDirection : snake.direction;
}

Game::Game(Presentation& presentation, RandomSource& random)
    : presentation_(presentation), random_(random) {}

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
    // Three separate questions; the buttons share one group, so at most one
    // of them lays out the second snake.
    if (presentation_.isRadioChecked(Radio::Player2)) {
        initSnakeTwo();
    }
    if (presentation_.isRadioChecked(Radio::Computer)) {
        initSnakeTwo();
    }
    if (presentation_.isRadioChecked(Radio::Computer2)) {
        initSnakeTwo();
    }
    presentation_.drawBoard();
    state.timeOne = 0;
    state.timeTwo = 0;
    // The walls go into the board after the drawing: they show at the next
    // one, although a snake collides with them at once.
    buildMazes();
}

void Game::clearBoard() {
    for (std::int32_t x = 0; x < kBoardSize; ++x) {
        for (std::int32_t y = 0; y < kBoardSize; ++y) {
            state.board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = CellEmpty;
        }
    }
    state.snakeOne.bodyX.fill(-1);
    state.snakeOne.bodyY.fill(-1);
    presentation_.drawBoard();
}

void Game::placeFood() {
    place(state.foodPerPlacement, CellFood, CellPoison, state.foodX, state.foodY);
}

void Game::placePoison() {
    place(state.poisonPerPlacement, CellPoison, CellFood, state.poisonX, state.poisonY);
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
    auto rejects = [otherItem](std::int32_t cell) {
        return cell == CellSnakeOne || cell == otherItem || cell == CellMaze;
    };
    std::int64_t rejecting = 0;
    for (const auto& column : state.board) {
        for (std::int32_t cell : column) {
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
            state.board[static_cast<std::size_t>(drawnX)][static_cast<std::size_t>(drawnY)];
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
    SnakeState& snake = state.snakeOne;
    snake.prevDirection = DirRight;
    snake.direction = randomInt(2) == 0 ? DirUp : DirDown;
    layOutSnake(snake, 11, 5, CellSnakeOne);
    presentation_.setTimerEnabled(true);
}

void Game::initSnakeTwo() {
    SnakeState& snake = state.snakeTwo;
    snake.prevDirection = DirRight;
    snake.direction = randomInt(2) == 0 ? DirUp : DirDown;
    layOutSnake(snake, 9, 21, CellSnakeTwo);
}

// Five segments in a row, the head on the left. The tail cell starts on the
// last live segment.
void Game::layOutSnake(SnakeState& snake, std::int32_t headX, std::int32_t headY, CellKind kind) {
    snake.headX = headX;
    snake.headY = headY;
    snake.length = 5;
    for (std::int32_t i = 0; i < snake.length; ++i) {
        const auto index = static_cast<std::size_t>(i);
        state.board[static_cast<std::size_t>(headX) + index][static_cast<std::size_t>(headY)] =
            kind;
        snake.bodyX[index] = headX + i;
        snake.bodyY[index] = headY;
    }
    snake.tailX = headX + snake.length - 1;
    snake.tailY = headY;
}

void Game::buildMazes() {
    constexpr Radio kMazeButtons[kMazeCount] = {Radio::Maze1, Radio::Maze2, Radio::Maze3,
                                                Radio::Maze4, Radio::Maze5};
    for (int maze = 1; maze <= kMazeCount; ++maze) {
        if (presentation_.isRadioChecked(kMazeButtons[maze - 1])) {
            for (const MazeCell& wall : mazeCells(maze)) {
                state.board[static_cast<std::size_t>(wall.x)][static_cast<std::size_t>(wall.y)] =
                    CellMaze;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The step

std::int32_t Game::score(std::int32_t length) const {
    return (length - 5) * state.level;
}

void Game::gameStep() {
    presentation_.setGameOverLabelVisible(GameOverLabel::PlayerOne, false);
    presentation_.setGameOverLabelVisible(GameOverLabel::PlayerTwo, false);
    presentation_.setGameOverLabelVisible(GameOverLabel::Computer, false);
    ++state.timeOne;
    presentation_.showNumber(StatField::Time, state.timeOne);
    state.scoreOne = score(state.snakeOne.length);
    presentation_.showNumber(StatField::Length1, state.snakeOne.length);
    presentation_.showNumber(StatField::Score, state.scoreOne);
    moveSnake(Mover::PlayerOne);
    presentation_.drawBoard();

    if (presentation_.isRadioChecked(Radio::Player2)) {
        ++state.timeTwo;
        presentation_.showNumber(StatField::Time3, state.timeTwo);
        state.scoreTwo = score(state.snakeTwo.length);
        presentation_.showNumber(StatField::Length2, state.snakeTwo.length);
        presentation_.showNumber(StatField::Score2, state.scoreTwo);
        moveSnake(Mover::PlayerTwo);
        presentation_.drawBoard();
        // Puts back a head whose cell an item or the tail clearing replaced
        // during the move; it shows at the next drawing.
        const SnakeState& two = state.snakeTwo;
        state.board[static_cast<std::size_t>(two.headX)][static_cast<std::size_t>(two.headY)] =
            CellSnakeTwo;
    }
    if (presentation_.isRadioChecked(Radio::Computer)) {
        moveStrongComputer();
    }
    if (presentation_.isRadioChecked(Radio::Computer2)) {
        moveWeakComputer();
    }
}

void Game::moveSnake(Mover mover) {
    const bool first = mover == Mover::PlayerOne;
    SnakeState& snake = first ? state.snakeOne : state.snakeTwo;
    const GameOverFn outRoutine = first ? &Game::gameOverOne : &Game::gameOverTwo;

    applyReversalGuard(snake);
    moveHead(snake, snake.direction);

    // Each test reads the cell afresh: a game-over sequence lets other
    // handlers run, and a Start there replaces the snake under our feet.
    if (headCell(snake) == CellSnakeOne) {
        (this->*outRoutine)();
    }
    if (headCell(snake) == CellSnakeTwo) {
        (this->*outRoutine)();
    }
    if (headCell(snake) == CellMaze) {
        (this->*outRoutine)();
    }
    completeMove(snake, first ? CellSnakeOne : CellSnakeTwo, outRoutine, true, nullptr);
}

void Game::moveStrongComputer() {
    moveComputer(Computer::Strong);
}

void Game::moveWeakComputer() {
    moveComputer(Computer::Weak);
}

void Game::moveComputer(Computer computer) {
    SnakeState& snake = state.snakeTwo;
    ++state.timeTwo;
    // The computer marks its head first: a placement may have put an item
    // on it since its last move.
    headCell(snake) = CellSnakeTwo;
    presentation_.showNumber(StatField::Time3, state.timeTwo);
    state.scoreTwo = score(snake.length);
    presentation_.showNumber(StatField::Length2, snake.length);
    presentation_.showNumber(StatField::Score2, state.scoreTwo);
    applyReversalGuard(snake);

    std::int32_t weakChoice = DirUp;
    if (computer == Computer::Strong) {
        // Later comparisons win: vertical moves until the food's row is
        // reached, then horizontal ones. Never across an edge.
        if (snake.headX > state.foodX) {
            snake.direction = DirLeft;
        }
        if (snake.headX < state.foodX) {
            snake.direction = DirRight;
        }
        if (snake.headY < state.foodY) {
            snake.direction = DirDown;
        }
        if (snake.headY > state.foodY) {
            snake.direction = DirUp;
        }
        moveHead(snake, snake.direction);
    } else {
        weakChoice = randomInt(2) == 0 ? DirUp : DirRight;
        moveHead(snake, weakChoice);
    }

    if (headCell(snake) == CellSnakeOne) {
        gameOverComputer();
    }
    if (headCell(snake) == CellMaze) {
        gameOverComputer();
    }
    if (headCell(snake) == CellSnakeTwo) {
        gameOverComputer();
    }
    completeMove(snake, CellSnakeTwo, &Game::gameOverComputer, false,
                 computer == Computer::Weak ? &weakChoice : nullptr);
    presentation_.drawBoard();
}

// The rest of a move once the collision tests are done: poison, length 0,
// food, the head's cell, the body shift, growth and the tail. `moved` is the
// heading the snake took when it differs from its Direction (the weak
// computer), else null.
void Game::completeMove(SnakeState& snake, CellKind kind, GameOverFn outRoutine, bool sounds,
                        const std::int32_t* moved) {
    if (headCell(snake) == CellPoison) {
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
    if (headCell(snake) == CellFood) {
        state.ateFood = true;
    }
    headCell(snake) = kind;
    shiftBody(snake);

    // After eating, the tail keeps the cell cleared at the last ordinary
    // move, so no live segment is lost and the snake grows by one. A snake
    // that fills its body lists eats without growing.
    const bool grows = state.ateFood && snake.length < kMaxLength;
    if (!grows) {
        const auto last = static_cast<std::size_t>(snake.length);
        snake.tailX = snake.bodyX[last];
        snake.tailY = snake.bodyY[last];
    }
    if (state.ateFood) {
        if (sounds) {
            presentation_.playSound(Sound::Eat);
        }
        if (grows) {
            ++snake.length;
        }
        placeFood();
        placePoison();
        state.ateFood = false;
    }
    snake.prevDirection = moved != nullptr ? *moved : snake.direction;
    if (onBoard(snake.tailX, snake.tailY)) {
        state.board[static_cast<std::size_t>(snake.tailX)][static_cast<std::size_t>(snake.tailY)] =
            CellEmpty;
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

std::int32_t& Game::headCell(const SnakeState& snake) {
    return state
        .board[static_cast<std::size_t>(snake.headX)][static_cast<std::size_t>(snake.headY)];
}

// ---------------------------------------------------------------------------
// Game over and the best score

void Game::gameOverOne() {
    gameOver(GameOverLabel::PlayerOne, true);
}

void Game::gameOverTwo() {
    gameOver(GameOverLabel::PlayerTwo, true);
}

void Game::gameOverComputer() {
    gameOver(GameOverLabel::Computer, false);
}

// Stops the timer, blinks the label five times (pending messages are handled
// after each change, so other handlers can run here), holds the screen for two
// seconds, then raises the best score. A best score taken from the second
// snake opens the New High Score window only for a human player. The windows
// are told when all this is done.
void Game::gameOver(GameOverLabel label, bool secondScoreOpensWindow) {
    presentation_.setTimerEnabled(false);
    for (int blink = 0; blink < 5; ++blink) {
        for (const bool visible : {true, false, true}) {
            presentation_.wait(50);
            presentation_.setGameOverLabelVisible(label, visible);
            presentation_.processMessages();
        }
    }
    presentation_.wait(2000);

    if (state.scoreOne > state.highScore) {
        state.highScore = state.scoreOne;
        presentation_.showNumber(StatField::HighScore, state.highScore);
        presentation_.showHighScoreWindow(state.highScore);
    }
    if (state.scoreTwo > state.highScore) {
        state.highScore = state.scoreTwo;
        presentation_.showNumber(StatField::HighScore, state.highScore);
        if (secondScoreOpensWindow) {
            presentation_.showHighScoreWindow(state.highScore);
        }
    }
    presentation_.gameOverSequenceEnded();
}

// ---------------------------------------------------------------------------
// Input

void Game::keyDown(int virtualKey) {
    switch (virtualKey) {
        case kKeyNumpad4:
            state.snakeTwo.direction = DirLeft;
            break;
        case kKeyNumpad6:
            state.snakeTwo.direction = DirRight;
            break;
        case kKeyNumpad8:
            state.snakeTwo.direction = DirUp;
            break;
        case kKeyNumpad2:
            state.snakeTwo.direction = DirDown;
            break;
        case kKeyLeft:
            state.snakeOne.direction = DirLeft;
            break;
        case kKeyRight:
            state.snakeOne.direction = DirRight;
            break;
        case kKeyUp:
            state.snakeOne.direction = DirUp;
            break;
        case kKeyDown:
            state.snakeOne.direction = DirDown;
            break;
        default:
            break;
    }
    presentation_.showNumber(StatField::Length1, state.snakeOne.length);
    presentation_.showNumber(StatField::Length2, state.snakeTwo.length);
}

void Game::steerSnakeTwo(Direction direction) {
    state.snakeTwo.direction = direction;
}

void Game::changeLevel(std::int32_t position) {
    state.level = position;
    state.poisonPerPlacement = state.level - 4;
    state.foodPerPlacement = state.level >= 5 ? 1 : 6 - state.level;
}

}  // namespace quillbar

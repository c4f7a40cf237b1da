// The main window one step away from a new best score, for the screen reader
// test: the first snake lies seven segments long (a score of 10 at level 5)
// on an otherwise empty board, its head below a wall. The game's own Step
// then runs into the wall: a game over whose score beats the best score of 0.
// Ends when the main window is closed.
#include <QApplication>

#include "application.h"
#include "controllers.h"
#include "game_test_access.h"
#include "mainwindow.h"
#include "soundplayer.h"

using namespace quillbar;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    configureApplication(app);
    // The game's own sound and game controllers, as the program makes them.
    SoundPlayer sound;
    Controllers controllers;
    const std::unique_ptr<MainWindow> window = createMainWindow(sound, controllers);

    quillbar::GameState& state = quillbar::GameTestAccess(window->game()).state();
    constexpr int kColumn = 12;
    constexpr int kHeadRow = 10;
    constexpr int kLength = 7;
    quillbar::SnakeState& snake = state.snakeOne;
    snake.length = kLength;
    snake.headX = kColumn;
    snake.headY = kHeadRow;
    snake.direction = quillbar::DirUp;
    snake.prevDirection = quillbar::DirUp;
    for (int i = 0; i <= kLength; ++i) {
        snake.bodyX[static_cast<std::size_t>(i)] = kColumn;
        snake.bodyY[static_cast<std::size_t>(i)] = kHeadRow + i;
        if (i < kLength) {
            state.board[kColumn][static_cast<std::size_t>(kHeadRow) + static_cast<std::size_t>(i)] =
                quillbar::CellSnakeOne;
        }
    }
    snake.tailX = kColumn;
    snake.tailY = kHeadRow + kLength;
    state.board[kColumn][kHeadRow - 1] = quillbar::CellMaze;
    window->drawBoard();
    return QApplication::exec();
}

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
#include "prepared_board.h"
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
    laySnakeUpright(state, 12, 10, 7, quillbar::CellKind::Maze);
    window->drawBoard();
    return QApplication::exec();
}

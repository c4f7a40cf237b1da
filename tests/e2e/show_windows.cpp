// The game's four windows, all shown at once, for checking their frames
// under a window manager. Ends when the main window is closed.
#include <QApplication>

#include "aboutwindow.h"
#include "application.h"
#include "controllers.h"
#include "highscorewindow.h"
#include "instructionswindow.h"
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
    window->aboutWindow()->show();
    window->instructionsWindow()->show();
    window->highScoreWindow()->show();
    window->highScoreWindow()->setScore(12345);
    return QApplication::exec();
}

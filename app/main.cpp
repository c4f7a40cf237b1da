// Quillbar: a snake game for one or two players at one desktop.
#include <QApplication>

#include <memory>
#include <optional>

#include "application.h"
#include "commandline.h"
#include "controllers.h"
#include "mainwindow.h"
#include "soundplayer.h"
#include "termination.h"

#ifndef QUILLBAR_APP_ID
#error "QUILLBAR_APP_ID must name the game's desktop entry"
#endif

int main(int argc, char* argv[]) {
    using namespace quillbar;
    // While the program has no other thread yet.
    describeSoundStream(QUILLBAR_APP_ID);
    // A step changes a few cells and a number: on X11 they go to the server
    // as a plain image request. Through shared memory, the server would
    // answer every frame with an event that wakes the game twice more.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    writeGameMessagesAsTheyAre();
    if (const std::optional<int> status = answerCommandLine(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    // Links the windows to the desktop entry: Wayland's app id, the icon and
    // pinning in a dock.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLBAR_APP_ID));
    configureApplication(app);
    // What the main window plays its sounds on and reads the game
    // controllers from; neither starts anything before the player's first
    // key or click. They end after the window.
    SoundPlayer sound;
    Controllers controllers;
    const std::unique_ptr<MainWindow> window = createMainWindow(sound, controllers);
    onTerminationRequest(window.get(), [main = window.get()] { main->close(); });
    QApplication::exec();
    return 0;
}

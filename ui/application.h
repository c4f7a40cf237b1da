// Start-up: fonts, title and icon, then the four windows in their order.
#pragma once

#include <memory>

class AboutWindow;
class HighScoreWindow;
class InstructionsWindow;
class MainWindow;
class QApplication;
class QWidget;

// Sets what every window of the program shares: the application's name, the
// default font (with stand-ins for the fonts the layouts name), the style and
// the icon. Call once, after the QApplication exists.
void configureApplication(QApplication& app);

struct GameWindows {
    std::unique_ptr<MainWindow> main;            // Form1; owns the other three
    AboutWindow* about = nullptr;                // Form2
    InstructionsWindow* instructions = nullptr;  // Form3
    HighScoreWindow* highScore = nullptr;        // Form4
};

// Creates Form1 (shown at its place and size) and then Form2, Form3 and
// Form4, hidden.
GameWindows createWindows();

// When the session or a terminal asks the program to end (SIGTERM, SIGINT,
// SIGHUP), the main window is closed as by its close button, and the program
// ends as it does then. Call once, from the program's start.
void closeOnTerminationSignals(QWidget* mainWindow);

// Start-up: fonts, title and icon, then the four windows in their order.
#pragma once

#include <memory>

class AboutWindow;
class HighScoreWindow;
class InstructionsWindow;
class MainWindow;
class QApplication;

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

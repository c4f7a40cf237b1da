// Start-up: fonts, title and icon, then the main window. The About,
// Instructions and New High Score windows are made by the main window when
// they are first needed.
#pragma once

#include <memory>

#include "mainwindow.h"

class QApplication;

// From here on, the warnings of the game's own log categories (quillbar.*) are
// written to standard error as they are, with no category in front: they are
// lines for the player, such as "Quillbar: no sound (...)". Everything else
// goes the way Qt writes it, and so does everything once QT_MESSAGE_PATTERN
// asks for a format. Call once, first thing in main().
void writeGameMessagesAsTheyAre();

// Sets what every window of the program shares: the application's name, the
// default font (with stand-ins for the fonts the layouts name), the style and
// the icon. Call once, after the QApplication exists.
void configureApplication(QApplication& app);

// Creates the main window and shows it at its place and size. It makes and
// owns the other three.
std::unique_ptr<MainWindow> createMainWindow(const MainWindowOptions& options = {});

// Start-up: fonts, title and icon, then the main window. The About,
// Instructions and New High Score windows are made by the main window when
// they are first needed.
#pragma once

#include <memory>

#include "mainwindow.h"

class QApplication;
class QCoreApplication;

namespace quillbar {

// From here on, the warnings of the game's own log categories (quillbar.*) are
// written to standard error as they are, with no category in front: they are
// lines for the player, such as "Quillbar: no sound (...)". Everything else
// goes the way Qt writes it, and so does everything once QT_MESSAGE_PATTERN
// asks for a format. Call once, first thing in main().
void writeGameMessagesAsTheyAre();

// Sets what every window of the program shares: the application's name, the
// default font (with stand-ins for the fonts the layouts name), the style, the
// icon and the game's texts (installGameTexts). Call once, after the
// QApplication exists.
void configureApplication(QApplication& app);

// Gives the application the look of the language installed (language.h):
// the fonts of its script and its reading direction, right to left for
// Arabic and Uyghur. English and the left-to-right languages keep Qt's own
// direction. Called by configureApplication; call it again after installing
// another language by hand, before the windows are made.
void dressForLanguage(QApplication& app);

// Installs the game's English translation, compiled into the program, which
// gives the texts whose wording follows a number their singular or plural
// ("1 rabbit", "2 rabbits" in the board's description), and over it the
// translation of the player's language (language.h), when the environment
// asks for one that the game has. Returns whether the English is installed;
// calling it again for the same application does nothing more.
bool installGameTexts(QCoreApplication& app);

// Creates the main window, playing its sounds on SOUND and reading
// CONTROLLERS (both must outlive it), and shows it at its place and size. It
// makes and owns the other three.
std::unique_ptr<MainWindow> createMainWindow(SoundOutput& sound, ControllerInput& controllers,
                                             const MainWindowOptions& options = {});

}  // namespace quillbar

// Ending the program from outside: the session logging out, Ctrl+C in a
// terminal, a closed terminal.
#pragma once

class QWidget;

namespace quillbar {

// When the session or a terminal asks the program to end (SIGTERM, SIGINT,
// SIGHUP), the main window is closed as by its close button, and the program
// ends as it does then. Call once, from the program's start.
void closeOnTerminationSignals(QWidget* mainWindow);

}  // namespace quillbar

// Ending the program from outside: the session logging out, Ctrl+C in a
// terminal, a closed terminal (SIGTERM, SIGINT, SIGHUP).
#pragma once

#include <functional>
#include <thread>

class QObject;

namespace quillbar {

// When the session or a terminal asks the program to end, END runs on the
// thread of CONTEXT, from its event loop, for as long as CONTEXT lives (the
// program closes its main window there, as by its close button). Call once,
// from the program's start. Returns false, and the signals keep their
// default meaning, if they cannot be answered this way.
bool onTerminationRequest(QObject* context, std::function<void()> end);

// Starts BODY on a thread that never takes those signals, so that they are
// answered where onTerminationRequest() says. Threads that BODY starts take
// its mask too (a library's own threads).
std::thread startWithoutTerminationSignals(std::function<void()> body);

}  // namespace quillbar

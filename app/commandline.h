// The command line: --help, --version and Qt's own options.
#pragma once

#include <optional>

namespace quillbar {

// The exit code of a wrong command line.
inline constexpr int kUsageError = 2;

// Answers --help, --version and a wrong command line before any window
// system is opened, so that these work in a terminal with no display: the
// help or version on standard output (exit code 0), or what is wrong and the
// help on standard error (kUsageError). Returns the exit code when the
// program should end here, nothing when it should start. Makes its own
// application object, so call it while there is none.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace quillbar

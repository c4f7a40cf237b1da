#include "termination.h"

#include <QObject>
#include <QSocketNotifier>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace quillbar {

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The signal handler only writes a byte here; the event loop reads it.
int terminationPipe[2] = {-1, -1};

// Runs between any two instructions of the thread it interrupts, so it leaves
// errno as it found it.
extern "C" void onTerminationSignal(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(terminationPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

bool onTerminationRequest(QObject* context, std::function<void()> end) {
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;  // the signals keep their default meaning
    }
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [end = std::move(end)] {
        char bytes[16];
        while (::read(terminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        end();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kTerminationSignals) {
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

std::thread startWithoutTerminationSignals(std::function<void()> body) {
    sigset_t termination;
    sigemptyset(&termination);
    for (const int signal : kTerminationSignals) {
        sigaddset(&termination, signal);
    }
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &termination, &previous);
    std::thread thread(std::move(body));
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace quillbar

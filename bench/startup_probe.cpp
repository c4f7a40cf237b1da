// Starts the game and prints how long it takes from its exec until the X
// server maps its main window, then its resident memory three seconds later.
// It listens on the root window (SubstructureNotifyMask), so the map is seen
// when it happens, without polling. The main window is the first window that
// the started process maps (its _NET_WM_PID), whatever language its title is
// in. A program that shows no window within a minute ends the probe with an
// error.
// Usage (inside an X server): startup_probe GAME [RUNS]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::chrono::seconds kDeadline{60};

// Whether the process PID made WINDOW, by the property that Qt sets on its
// windows.
bool madeBy(Display* display, Window window, pid_t pid) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) != Success ||
        data == nullptr) {
        return false;
    }
    long owner = 0;  // 32-bit items come as longs
    const bool one = format == 32 && items == 1;
    if (one) {
        std::memcpy(&owner, data, sizeof owner);
    }
    XFree(data);
    return one && owner == pid;
}

// Waits for the next event of DISPLAY until DEADLINE; false when it passed.
bool nextEvent(Display* display, std::chrono::steady_clock::time_point deadline, XEvent& event) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) == 0) {
            return false;
        }
    }
    XNextEvent(display, &event);
    return true;
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The time that all of the program's threads have spent on a processor, in
// milliseconds. It leaves out the waits for a free processor that a busy
// machine adds to the time to the window; read when the probe hears of the
// map, it may hold a little of the first paint that follows the map.
double processorMilliseconds(pid_t pid) {
    namespace fs = std::filesystem;
    double total = 0;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e6;
        }
    }
    return total;
}

struct Run {
    double milliseconds;
    long residentKb;
    double processorMs;  // until the window was mapped
};

Run measureOnce(Display* display, const char* game) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    // posix_spawn returns once the child has called exec, so the clock
    // starts at the exec, not at a copy of this process.
    pid_t pid = 0;
    char* arguments[] = {const_cast<char*>(game), nullptr};
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, game, nullptr, nullptr, arguments, environ) != 0) {
        std::perror(game);
        std::exit(1);
    }
    double milliseconds = -1;
    double processorMs = 0;
    while (milliseconds < 0) {
        XEvent event;
        if (!nextEvent(display, start + kDeadline, event)) {
            std::fprintf(stderr, "startup_probe: %s showed no window within %lld s\n", game,
                         static_cast<long long>(kDeadline.count()));
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::exit(1);
        }
        if (event.type != MapNotify) {
            continue;
        }
        // Stamped before asking whose window it is, which takes a round trip.
        const auto mapped = std::chrono::steady_clock::now();
        if (madeBy(display, event.xmap.window, pid)) {
            milliseconds = std::chrono::duration<double, std::milli>(mapped - start).count();
            processorMs = processorMilliseconds(pid);
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long resident = residentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return {milliseconds, resident, processorMs};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe GAME [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    std::vector<double> times;
    std::vector<long> memory;
    for (int i = 0; i < runs; ++i) {
        const Run run = measureOnce(display, argv[1]);
        std::printf(
            "run %d: window mapped after %.1f ms, resident %.1f MB 3 s later, %.1f ms on a "
            "processor until mapped\n",
            i + 1, run.milliseconds, static_cast<double>(run.residentKb) / 1024.0, run.processorMs);
        times.push_back(run.milliseconds);
        memory.push_back(run.residentKb);
    }
    std::sort(times.begin(), times.end());
    std::sort(memory.begin(), memory.end());
    std::printf("median: %.1f ms to the visible window, %.1f MB resident\n",
                times[times.size() / 2], static_cast<double>(memory[memory.size() / 2]) / 1024.0);
    XCloseDisplay(display);
    return 0;
}

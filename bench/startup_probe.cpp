// Starts the game and prints how long it takes until its main window is
// mapped on the X server, then its resident memory three seconds later.
// Usage (inside an X server): startup_probe GAME [RUNS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kTitle = "Quillbar By Venmaro";

bool hasTitle(Display* display, Window window) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) {
        return false;
    }
    const bool match = std::strcmp(name, kTitle) == 0;
    XFree(name);
    return match;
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

struct Run {
    double milliseconds;
    long residentKb;
};

Run measureOnce(Display* display, const char* game) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(game, game, static_cast<char*>(nullptr));
        _exit(127);
    }
    double milliseconds = -1;
    while (milliseconds < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && hasTitle(display, event.xmap.window)) {
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long resident = residentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return {milliseconds, resident};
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
        std::printf("run %d: window mapped after %.1f ms, resident %.1f MB 3 s later\n", i + 1,
                    run.milliseconds, static_cast<double>(run.residentKb) / 1024.0);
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

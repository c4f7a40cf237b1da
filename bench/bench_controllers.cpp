// What reading the game controllers costs: loading SDL and starting its
// game-controller subsystem (paid once, at the player's first key or click),
// and one reading (paid at every step, command and key) with no controller,
// with two controllers at rest and with two whose sticks move. Prints
// figures; asserts nothing. SDL is not linked: the game loads it, and the
// virtual controllers are made through the library it loaded.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "controllers.h"

using namespace quillbar;

namespace {

using Clock = std::chrono::steady_clock;

template <typename Function>
Function find(void* library, const char* name, Function /*type*/) {
    return reinterpret_cast<Function>(::dlsym(library, name));
}

double microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Median and 99th percentile of one reading, in microseconds.
template <typename Between>
void timeReadings(const char* name, Controllers& controllers, Between between) {
    constexpr int kReadings = 5000;
    std::vector<double> times;
    times.reserve(kReadings);
    for (int i = 0; i < kReadings; ++i) {
        between(i);
        const auto start = Clock::now();
        controllers.poll();
        times.push_back(microseconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-40s median %7.2f us   p99 %7.2f us\n", name, times[kReadings / 2],
                times[kReadings * 99 / 100]);
}

}  // namespace

int main() {
    int keys = 0;
    Controllers controllers([&keys](quillbar::Turn) { ++keys; }, [] { return true; });
    const auto start = Clock::now();
    controllers.prepare();
    std::printf("load SDL and start its game controllers: %.2f ms (%s)\n",
                microseconds(Clock::now() - start) / 1000.0,
                controllers.available() ? "started" : "not available");
    if (!controllers.available()) {
        return 0;
    }
    controllers.poll();
    std::printf("one reading:\n");
    timeReadings("no controller", controllers, [](int) {});

    void* sdl = ::dlopen(Controllers::kLibrary, RTLD_NOW | RTLD_NOLOAD);
    const auto attach = find(sdl, "SDL_JoystickAttachVirtualEx", &::SDL_JoystickAttachVirtualEx);
    const auto open = find(sdl, "SDL_JoystickOpen", &::SDL_JoystickOpen);
    const auto close = find(sdl, "SDL_JoystickClose", &::SDL_JoystickClose);
    const auto setAxis = find(sdl, "SDL_JoystickSetVirtualAxis", &::SDL_JoystickSetVirtualAxis);
    if (attach == nullptr || open == nullptr || close == nullptr || setAxis == nullptr) {
        std::printf("no virtual controllers in %s\n", Controllers::kLibrary);
        return 1;
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "bench pad";
    std::vector<SDL_Joystick*> pads;
    pads.reserve(2);
    for (int i = 0; i < 2; ++i) {
        pads.push_back(open(attach(&description)));
    }
    controllers.poll();
    std::printf("  (%d controllers connected)\n", controllers.connected());
    timeReadings("two controllers at rest", controllers, [](int) {});
    timeReadings("two controllers, sticks moving", controllers, [&pads, setAxis](int i) {
        for (SDL_Joystick* pad : pads) {
            setAxis(pad, SDL_CONTROLLER_AXIS_LEFTX,
                    static_cast<Sint16>((i % 2 == 0) ? 30000 : -30000));
        }
    });
    std::printf("  (%d directions read)\n", keys);
    for (SDL_Joystick* pad : pads) {
        close(pad);
    }
    return 0;
}

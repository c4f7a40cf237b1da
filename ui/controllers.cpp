#include "controllers.h"

#include <SDL.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "dynamiclibrary.h"
#include "game.h"

namespace quillbar {

Q_LOGGING_CATEGORY(lcInput, "quillbar.input")

namespace {

// SDL is one per process, and starting or stopping it from two threads at
// once corrupts its memory: every use of it, from whichever Controllers,
// holds this lock. A game has one Controllers; the tests make several. A
// reading steers the game, which may read again on the same thread.
std::recursive_mutex& sdlLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Says in one line on standard error, in the player's language, that the game
// plays without controllers, and why.
void sayNoControllers(const QString& why) {
    qCWarning(lcInput, "%ls",
              qUtf16Printable(
                  QCoreApplication::translate("Controllers", "Quillbar: no game controllers (%1)")
                      .arg(why)));
}

// The functions of SDL that the game uses, from the library loaded at run
// time. The declarations of its headers give their types.
struct SdlApi {
    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::SDL_TLSCleanup) tlsCleanup = nullptr;
    decltype(&::SDL_GameControllerUpdate) update = nullptr;
    decltype(&::SDL_PeepEvents) peepEvents = nullptr;
    decltype(&::SDL_FlushEvents) flushEvents = nullptr;
    decltype(&::SDL_GameControllerOpen) open = nullptr;
    decltype(&::SDL_GameControllerClose) close = nullptr;
    decltype(&::SDL_GameControllerGetJoystick) joystickOf = nullptr;
    decltype(&::SDL_JoystickInstanceID) instanceId = nullptr;
};

bool resolveAll(DynamicLibrary& library, SdlApi& api) {
    return library.resolve("SDL_SetHint", api.setHint) &&
           library.resolve("SDL_InitSubSystem", api.initSubSystem) &&
           library.resolve("SDL_QuitSubSystem", api.quitSubSystem) &&
           library.resolve("SDL_GetError", api.getError) &&
           library.resolve("SDL_TLSCleanup", api.tlsCleanup) &&
           library.resolve("SDL_GameControllerUpdate", api.update) &&
           library.resolve("SDL_PeepEvents", api.peepEvents) &&
           library.resolve("SDL_FlushEvents", api.flushEvents) &&
           library.resolve("SDL_GameControllerOpen", api.open) &&
           library.resolve("SDL_GameControllerClose", api.close) &&
           library.resolve("SDL_GameControllerGetJoystick", api.joystickOf) &&
           library.resolve("SDL_JoystickInstanceID", api.instanceId);
}

// Where the left stick leans: past the dead zone, along its dominant axis
// (up and down when both lean alike); none inside the dead zone.
std::optional<quillbar::Direction> stickDirection(int x, int y) {
    if (std::max(std::abs(x), std::abs(y)) < Controllers::kDeadZone) {
        return std::nullopt;
    }
    if (std::abs(x) > std::abs(y)) {
        return x < 0 ? quillbar::Direction::Left : quillbar::Direction::Right;
    }
    return y < 0 ? quillbar::Direction::Up : quillbar::Direction::Down;
}

std::optional<quillbar::Direction> directionOfButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return quillbar::Direction::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return quillbar::Direction::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return quillbar::Direction::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return quillbar::Direction::Left;
        default:
            return std::nullopt;
    }
}

}  // namespace

struct Controllers::State {
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr;
        int stickX = 0;
        int stickY = 0;
        std::optional<quillbar::Direction> stickDirection;  // where the stick last steered
    };

    TurnSink sink;
    TwoPlayers twoPlayers;
    std::string library;
    std::thread starter;            // loads and starts SDL, once
    std::atomic<bool> done{false};  // the starter has finished
    bool started = false;           // SDL runs; written by the starter before done
    bool polling = false;
    SdlApi sdl;
    std::vector<Pad> pads;  // in the order they were connected

    Pad* find(SDL_JoystickID id) {
        const auto pad =
            std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
        return pad == pads.end() ? nullptr : &*pad;
    }

    // Sends a direction of the controller at this place in the connection
    // order to the snake it steers: in "2 Players" mode the only controller
    // steers the second snake, and of two or more the first steers the first
    // snake and the second the second; in the other modes every controller
    // steers the first snake.
    void steer(const Pad& pad, quillbar::Direction direction) {
        const auto place = static_cast<std::size_t>(&pad - pads.data());
        if (twoPlayers() && (pads.size() == 1 || place == 1)) {
            sink(quillbar::Turn{quillbar::Snake::Two, direction});
        } else if (!twoPlayers() || place == 0) {
            sink(quillbar::Turn{quillbar::Snake::One, direction});
        }
        // A third controller and later ones wait for a place.
    }

    void plugIn(int deviceIndex) {
        SDL_GameController* controller = sdl.open(deviceIndex);
        if (controller == nullptr) {
            return;  // gone again already
        }
        const SDL_JoystickID id = sdl.instanceId(sdl.joystickOf(controller));
        if (find(id) != nullptr) {
            sdl.close(controller);  // opened before: SDL counts the openings
            return;
        }
        pads.push_back(Pad{id, controller, 0, 0, std::nullopt});
    }

    void unplug(SDL_JoystickID id) {
        if (Pad* pad = find(id)) {
            sdl.close(pad->controller);
            pads.erase(pads.begin() + (pad - pads.data()));
        }
    }

    void moveStick(Pad& pad, int axis, int value) {
        if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
            pad.stickX = value;
        } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
            pad.stickY = value;
        } else {
            return;
        }
        // Only a change of direction steers: a stick held still, or moved
        // within one direction, does not repeat.
        const std::optional<quillbar::Direction> direction = stickDirection(pad.stickX, pad.stickY);
        if (direction != pad.stickDirection) {
            pad.stickDirection = direction;
            if (direction) {
                steer(pad, *direction);
            }
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                plugIn(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                unplug(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (Pad* pad = find(event.cbutton.which)) {
                    if (const auto direction = directionOfButton(event.cbutton.button)) {
                        steer(*pad, *direction);
                    }
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (Pad* pad = find(event.caxis.which)) {
                    moveStick(*pad, event.caxis.axis, event.caxis.value);
                }
                break;
            default:
                break;
        }
    }
};

Controllers::Controllers(std::string library) : state_(std::make_unique<State>()) {
    state_->library = std::move(library);
}

Controllers::Controllers(TurnSink sink, TwoPlayers twoPlayers, std::string library)
    : Controllers(std::move(library)) {
    steer(std::move(sink), std::move(twoPlayers));
}

void Controllers::steer(TurnSink sink, TwoPlayers twoPlayers) {
    state_->sink = std::move(sink);
    state_->twoPlayers = std::move(twoPlayers);
}

Controllers::~Controllers() {
    if (state_->starter.joinable()) {
        state_->starter.join();
    }
    if (state_->started) {
        const std::lock_guard<std::recursive_mutex> lock(sdlLock());
        for (const State::Pad& pad : state_->pads) {
            state_->sdl.close(pad.controller);
        }
        state_->sdl.quitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // The library stays loaded: SDL does not expect to be unloaded.
}

// Loading the library and starting SDL's game controllers takes tens of
// milliseconds (it looks for devices and reads its mapping database), so a
// worker does it and the key or click that asked goes on at once.
void Controllers::prepare() {
    State& state = *state_;
    if (state.starter.joinable() || state.done) {
        return;
    }
    state.starter = std::thread([&state] {
        start(state);
        state.done.store(true, std::memory_order_release);
    });
}

void Controllers::start(State& state) {
    DynamicLibrary library(state.library.c_str());
    if (!library.isLoaded()) {
        sayNoControllers(QString::fromLocal8Bit(library.error().c_str()));
        return;
    }
    if (!resolveAll(library, state.sdl)) {
        sayNoControllers(QCoreApplication::translate("Controllers", "%1 lacks a function")
                             .arg(QString::fromStdString(state.library)));
        return;
    }
    // The program's own handlers answer SIGINT and SIGTERM; only the
    // joystick and game-controller subsystems start, no video.
    const std::lock_guard<std::recursive_mutex> lock(sdlLock());
    state.sdl.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    state.started = state.sdl.initSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!state.started) {
        sayNoControllers(QString::fromUtf8(state.sdl.getError()));
    }
    // What SDL keeps for this thread (its error message) goes with it.
    state.sdl.tlsCleanup();
}

bool Controllers::ready() {
    State& state = *state_;
    if (state.starter.joinable() && state.done.load(std::memory_order_acquire)) {
        state.starter.join();
    }
    return state.done.load(std::memory_order_acquire) && !state.starter.joinable();
}

void Controllers::poll() {
    prepare();
    State& state = *state_;
    // Until SDL has started, the controllers' events wait in it for a later
    // reading. A key handled inside a step that is reading the controllers
    // waits for the outer reading, which takes every event in order. Nothing
    // is read before steer() has said where the directions go.
    if (!ready() || !state.started || state.polling || !state.sink) {
        return;
    }
    state.polling = true;
    struct Done {
        bool& polling;
        ~Done() { polling = false; }
    } done{state.polling};
    const std::lock_guard<std::recursive_mutex> lock(sdlLock());
    state.sdl.update();
    std::array<SDL_Event, 64> events{};
    int count = 0;
    do {
        count = state.sdl.peepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                     SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
        for (int i = 0; i < count; ++i) {
            state.handle(events[static_cast<std::size_t>(i)]);
        }
    } while (count == static_cast<int>(events.size()));
    // Nothing else is read from SDL's queue; it must not fill up.
    state.sdl.flushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool Controllers::available() {
    prepare();
    if (state_->starter.joinable()) {
        state_->starter.join();
    }
    return state_->started;
}

int Controllers::connected() const {
    return static_cast<int>(state_->pads.size());
}

}  // namespace quillbar

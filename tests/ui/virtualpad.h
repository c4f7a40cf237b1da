// A game controller made by SDL's virtual joystick driver, with a
// game-controller mapping of its own, so that no hardware is needed: four
// buttons for the d-pad, two axes for the left stick. For the controller
// tests and the step-rhythm benchmark; SDL's game-controller subsystem must
// be started first.
#pragma once

#include <SDL.h>

#include <QByteArray>
#include <QtGlobal>

#include <array>

#include "game.h"

// The name under which the test's controllers are known to SDL's mapping
// database: four buttons for the d-pad, two axes for the left stick.
inline constexpr const char* kPadName = "Quillbar test pad";

inline SDL_VirtualJoystickDesc padDescription() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    description.naxes = 2;
    description.nbuttons = 5;
    description.vendor_id = 0x1209;
    description.product_id = 0x5171;
    description.name = kPadName;
    return description;
}

// Teaches SDL the test pad's mapping, once: its GUID comes from a pad
// attached for a moment.
inline bool addPadMapping() {
    const SDL_VirtualJoystickDesc description = padDescription();
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) {
        return false;
    }
    std::array<char, 33> guid{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid.data(),
                              static_cast<int>(guid.size()));
    SDL_JoystickDetachVirtual(index);
    const QByteArray mapping = QByteArray(guid.data()) + "," + kPadName +
                               ",a:b4,dpup:b0,dpright:b1,dpdown:b2,dpleft:b3,leftx:a0,lefty:a1,";
    return SDL_GameControllerAddMapping(mapping.constData()) >= 0;
}

// One controller plugged in for the pad's lifetime.
class VirtualPad {
  public:
    VirtualPad() {
        const SDL_VirtualJoystickDesc description = padDescription();
        const int index = SDL_JoystickAttachVirtualEx(&description);
        joystick_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
        if (joystick_ == nullptr || SDL_IsGameController(index) == SDL_FALSE) {
            qFatal("no virtual game controller: %s", SDL_GetError());
        }
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // The buttons are the d-pad's Up, Right, Down and Left.
    void press(quillbar::Direction direction) {
        SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(direction), 1);
    }
    void release(quillbar::Direction direction) {
        SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(direction), 0);
    }
    void tilt(int x, int y) {
        SDL_JoystickSetVirtualAxis(joystick_, 0, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick_, 1, static_cast<Sint16>(y));
    }
    void unplug() {
        if (joystick_ == nullptr) {
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                SDL_JoystickDetachVirtual(index);
            }
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

  private:
    SDL_Joystick* joystick_ = nullptr;
};

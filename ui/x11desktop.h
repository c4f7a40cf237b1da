// What the window placement asks of an X11 window manager, through xcb: the
// only file that speaks X11. Off X11 (Wayland, the offscreen platform)
// onX11() is false and nothing else here is called.
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <initializer_list>
#include <optional>

namespace quillbar::x11 {

// Whether the program's windows are X11 windows.
bool onX11();

// Whether a window manager that follows the desktop conventions runs on the
// screen of WINDOW.
bool windowManagerRuns(WId window);

// The frame that the window manager has put around WINDOW, in device
// pixels, once it has said so (_NET_FRAME_EXTENTS).
std::optional<QMargins> reportedFrame(WId window);

// Adds window-manager states (_NET_WM_STATE_...) to a window that is not
// mapped yet; the window manager reads them when it takes the window on.
void addStatesBeforeMapping(WId window, std::initializer_list<const char*> names);

// Asks for WINDOW's frame at OUTER and its client area at CLIENT, in device
// pixels: the window manager places it by the corner its gravity names.
void placeFramed(WId window, QRect outer, QRect client);

}  // namespace quillbar::x11

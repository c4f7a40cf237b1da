/*
 * Talks to the X server and, through window properties, to the window manager. The queries are
 * built on small helpers that send one request, wait for its reply and free it; a failed request
 * comes back as an empty or none value. The two functions that change a window first read what is
 * already set on it, then send their request and flush it. The connection is fetched afresh on
 * each call and must exist for everything except onX11().
 */
#include "x11desktop.h"

#include <xcb/xcb.h>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace quillbar::x11 {

namespace {

// The X11 connection, or none on another platform.
xcb_connection_t* connection() {
    // Needs the QGuiApplication to exist already.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The name goes out with its length, without the terminating zero.
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window property of the given type; empty if it is not set.
std::vector<std::uint32_t> property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t name, xcb_atom_t type) {
    // Reads at most 32 four-byte units from the start of the property; longer values are cut
    // there. Nothing is deleted by the read.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, name, type, 0, 32), nullptr),
        &std::free);
    // A property that is not set has format 0, so it fails this test as well as one of another
    // type or width.
    if (!reply || reply->format != 32 || reply->type != type) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 16 bytes give four values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The gravity that the window's size hints give, north-west if none.
std::uint32_t gravityOf(xcb_connection_t* connection, xcb_window_t window) {
    // Bit 9 of the first value says whether the gravity was set. The gravity is the 18th value, so
    // a shorter property counts as having none.
    constexpr std::uint32_t kWinGravityFlag = 1U << 9;
    constexpr std::size_t kWinGravityField = 17;
    const auto hints =
        property(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    if (hints.size() > kWinGravityField && (hints[0] & kWinGravityFlag) != 0) {
        return hints[kWinGravityField];
    }
    return XCB_GRAVITY_NORTH_WEST;
}

xcb_window_t xcbWindow(WId window) {
    return static_cast<xcb_window_t>(window);
}

}  // namespace

bool onX11() {
    return connection() != nullptr;
}

// The root names a check window that names itself.
bool windowManagerRuns(WId window) {
    xcb_connection_t* const c = connection();
    const xcb_window_t root = rootOf(c, xcbWindow(window));
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = property(c, root, check, XCB_ATOM_WINDOW);
    if (named.empty()) {
        return false;
    }
    // The root's property can outlive the window manager that set it. If the named window is gone
    // the read comes back empty, and if its id now belongs to another window that window does not
    // name itself.
    const auto self = property(c, named[0], check, XCB_ATOM_WINDOW);
    return !self.empty() && self[0] == named[0];
}

std::optional<QMargins> reportedFrame(WId window) {
    xcb_connection_t* const c = connection();
    const auto extents =
        property(c, xcbWindow(window), atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // Without exactly four values there is no usable answer yet, which differs from a frame of
    // zero width.
    if (extents.size() != 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// Qt keeps the states when it adds its own.
void addStatesBeforeMapping(WId window, std::initializer_list<const char*> names) {
    xcb_connection_t* const c = connection();
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    auto atoms = property(c, xcbWindow(window), state, XCB_ATOM_ATOM);
    for (const char* name : names) {
        const xcb_atom_t added = atom(c, name);
        // A state already present is not added twice.
        if (std::find(atoms.begin(), atoms.end(), added) == atoms.end()) {
            atoms.push_back(added);
        }
    }
    // Replacing writes the whole list, so the states read above have to be part of it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcbWindow(window), state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    // No reply is awaited here, so without the flush the request could stay in xcb's buffer.
    xcb_flush(c);
}

// The window manager reads the place by the window's gravity: the frame's
// corner for north-west (the default), the client's for static.
void placeFramed(WId window, QRect outer, QRect client) {
    xcb_connection_t* const c = connection();
    // With the frame at (100, 100) and the client at (104, 124), static gravity asks for (104,
    // 124), any other for (100, 100).
    const QPoint place =
        gravityOf(c, xcbWindow(window)) == XCB_GRAVITY_STATIC ? client.topLeft() : outer.topLeft();
    // The size is the client's under either gravity. X11 refuses a width or height of zero, hence
    // the minimum of 1. Negative coordinates keep their bit pattern in the cast and are read as
    // signed again by the server.
    const std::array<std::uint32_t, 4> values{
        static_cast<std::uint32_t>(place.x()), static_cast<std::uint32_t>(place.y()),
        static_cast<std::uint32_t>(std::max(1, client.width())),
        static_cast<std::uint32_t>(std::max(1, client.height()))};
    xcb_configure_window(c, xcbWindow(window),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(c);
}

}  // namespace quillbar::x11

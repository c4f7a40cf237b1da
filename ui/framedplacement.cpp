#include "framedplacement.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "desktoplog.h"

namespace quillbar {

namespace {

constexpr int kRetryInterval = 10;     // milliseconds
constexpr int kMaximumAttempts = 300;  // about three seconds

// The X11 connection, or none on another platform.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window property of the given type; empty if it is not set.
std::vector<std::uint32_t> property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t name, xcb_atom_t type) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, name, type, 0, 32), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether a window manager that follows the desktop conventions runs: the
// root names a check window that names itself.
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto named = property(connection, root, check, XCB_ATOM_WINDOW);
    if (named.empty()) {
        return false;
    }
    const auto self = property(connection, named[0], check, XCB_ATOM_WINDOW);
    return !self.empty() && self[0] == named[0];
}

// The frame that the window manager has put around the window, in device
// pixels, once it has said so.
std::optional<QMargins> reportedFrame(xcb_connection_t* connection, xcb_window_t window) {
    const auto extents =
        property(connection, window, atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// The gravity that the window's size hints give, north-west if none.
std::uint32_t gravityOf(xcb_connection_t* connection, xcb_window_t window) {
    constexpr std::uint32_t kWinGravityFlag = 1U << 9;
    constexpr std::size_t kWinGravityField = 17;
    const auto hints =
        property(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    if (hints.size() > kWinGravityField && (hints[0] & kWinGravityFlag) != 0) {
        return hints[kWinGravityField];
    }
    return XCB_GRAVITY_NORTH_WEST;
}

// Adds states to a window that is not mapped yet; the window manager reads
// them when it takes the window on, and Qt keeps them when it adds its own.
void addStatesBeforeMapping(xcb_connection_t* connection, xcb_window_t window,
                            std::initializer_list<const char*> names) {
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    auto atoms = property(connection, window, state, XCB_ATOM_ATOM);
    for (const char* name : names) {
        const xcb_atom_t added = atom(connection, name);
        if (std::find(atoms.begin(), atoms.end(), added) == atoms.end()) {
            atoms.push_back(added);
        }
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

}  // namespace

void FramedPlacement::apply(QWidget* window, QRect outer, Taskbar taskbar) {
    new FramedPlacement(window, outer, taskbar);
}

FramedPlacement::FramedPlacement(QWidget* window, QRect outer, Taskbar taskbar)
    : QObject(window), window_(window), outer_(outer), taskbar_(taskbar) {
    // Until the frame is known: the frame's corner at its place, the client
    // area as large as the frame will be.
    window_->move(outer_.topLeft());
    window_->resize(outer_.size());
    window_->installEventFilter(this);
}

bool FramedPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) {
        // The show event comes before the window is mapped.
        xcb_connection_t* connection = x11Connection();
        if (connection != nullptr && taskbar_ == Taskbar::NoEntry) {
            addStatesBeforeMapping(connection, static_cast<xcb_window_t>(window_->winId()),
                                   {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
        }
        if (!fitted_) {
            attemptsLeft_ = kMaximumAttempts;
            fitWhenFramed();
        }
    }
    return QObject::eventFilter(watched, event);
}

void FramedPlacement::fitWhenFramed() {
    if (fitted_ || !window_->isVisible()) {
        return;  // shown again later, it tries again then
    }
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        // Qt knows the frame itself; on Wayland it draws it, once the window
        // has been mapped.
        const QRect frame = window_->frameGeometry();
        const QRect client = window_->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        const bool decorated = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
        if (margins.isNull() && decorated && --attemptsLeft_ > 0) {
            QTimer::singleShot(kRetryInterval, this, &FramedPlacement::fitWhenFramed);
            return;
        }
        if (margins.isNull() && decorated) {
            qCInfo(lcDesktop) << window_->objectName() << "shows no frame after" << kMaximumAttempts
                              << "tries";
        }
        qCDebug(lcDesktop) << window_->objectName() << "on" << QGuiApplication::platformName()
                           << "frame" << margins;
        fit(margins);
        return;
    }
    const auto window = static_cast<xcb_window_t>(window_->winId());
    if (!windowManagerRuns(connection, rootOf(connection, window))) {
        qCDebug(lcDesktop) << window_->objectName() << "placed with no window manager";
        fit(QMargins());
        return;
    }
    if (const auto frame = reportedFrame(connection, window)) {
        qCDebug(lcDesktop) << window_->objectName() << "frame reported:" << *frame;
        fitX11(connection, window, *frame);
        return;
    }
    if (--attemptsLeft_ > 0) {
        QTimer::singleShot(kRetryInterval, this, &FramedPlacement::fitWhenFramed);
    } else {
        qCInfo(lcDesktop) << window_->objectName()
                          << "placed without a frame: the window manager did not give "
                             "_NET_FRAME_EXTENTS after"
                          << kMaximumAttempts << "tries";
        fit(QMargins());  // a manager that never says: the best guess
    }
}

// Places the client area in device pixels, where the frame is measured, so
// that the outer frame is exact at any scale factor, also where the frame's
// width does not divide by it.
void FramedPlacement::fitX11(xcb_connection_t* connection, xcb_window_t window, QMargins frame) {
    fitted_ = true;
    const qreal ratio = window_->devicePixelRatioF();
    const auto device = [ratio](int logical) {
        return static_cast<int>(std::lround(logical * ratio));
    };
    const QRect outer(device(outer_.x()), device(outer_.y()), device(outer_.width()),
                      device(outer_.height()));
    const QRect client = outer.marginsRemoved(frame);
    // The window manager reads the place by the window's gravity: the
    // frame's corner for north-west (the default), the client's for static.
    const QPoint place =
        gravityOf(connection, window) == XCB_GRAVITY_STATIC ? client.topLeft() : outer.topLeft();
    const std::array<std::uint32_t, 4> values{
        static_cast<std::uint32_t>(place.x()), static_cast<std::uint32_t>(place.y()),
        static_cast<std::uint32_t>(std::max(1, client.width())),
        static_cast<std::uint32_t>(std::max(1, client.height()))};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(connection);
}

void FramedPlacement::fit(QMargins frame) {
    fitted_ = true;
    qCDebug(lcDesktop) << window_->objectName() << "client area" << outer_.marginsRemoved(frame);
    window_->setGeometry(outer_.marginsRemoved(frame));
}

}  // namespace quillbar

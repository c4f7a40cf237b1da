#include "framedplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "desktoplog.h"
#include "x11desktop.h"

namespace quillbar {

namespace {

constexpr int kRetryInterval = 10;     // milliseconds
constexpr int kMaximumAttempts = 300;  // about three seconds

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
        if (x11::onX11() && taskbar_ == Taskbar::NoEntry) {
            x11::addStatesBeforeMapping(window_->winId(),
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
    if (!x11::onX11()) {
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
    const WId window = window_->winId();
    if (!x11::windowManagerRuns(window)) {
        qCDebug(lcDesktop) << window_->objectName() << "placed with no window manager";
        fit(QMargins());
        return;
    }
    if (const auto frame = x11::reportedFrame(window)) {
        qCDebug(lcDesktop) << window_->objectName() << "frame reported:" << *frame;
        fitX11(*frame);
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
void FramedPlacement::fitX11(QMargins frame) {
    fitted_ = true;
    const qreal ratio = window_->devicePixelRatioF();
    const auto device = [ratio](int logical) {
        return static_cast<int>(std::lround(logical * ratio));
    };
    const QRect outer(device(outer_.x()), device(outer_.y()), device(outer_.width()),
                      device(outer_.height()));
    x11::placeFramed(window_->winId(), outer, outer.marginsRemoved(frame));
}

void FramedPlacement::fit(QMargins frame) {
    fitted_ = true;
    qCDebug(lcDesktop) << window_->objectName() << "client area" << outer_.marginsRemoved(frame);
    window_->setGeometry(outer_.marginsRemoved(frame));
}

}  // namespace quillbar

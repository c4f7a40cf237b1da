#include "smallwindow.h"

#include <QTimer>

#include "framedplacement.h"
#include "labeltext.h"
#include "mirroring.h"

namespace quillbar {

namespace {

// A utility window on X11 (_NET_WM_WINDOW_TYPE_UTILITY, transient for the
// main window when that is the parent): above the other windows. The hints
// ask for the full default frame.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

SmallWindow::SmallWindow(QWidget* parent, QPoint place)
    : QWidget(parent, kWindowFlags), place_(place) {}

void SmallWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown, the window becomes the active one, as a window the player has
    // just opened does; keys then go to it (and steer nothing) until the
    // game's next tick or command makes the main window active again. Asked
    // once the window is mapped.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            activateWindow();
        }
    });
}

void SmallWindow::adoptStoredLayout() {
    mirrorStoredLayout(this);
    // The stored size is the outer size, frame included.
    FramedPlacement::apply(this, QRect(place_, size()), FramedPlacement::Taskbar::NoEntry);
    sizeLabelsToText(this);
}

}  // namespace quillbar

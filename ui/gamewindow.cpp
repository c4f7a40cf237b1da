#include "gamewindow.h"

#include "framedplacement.h"
#include "labeltext.h"

namespace {

// A utility window on X11 (_NET_WM_WINDOW_TYPE_UTILITY, transient for the
// main window when that is the parent): above the other windows. The hints
// ask for the full default frame.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

GameWindow::GameWindow(QWidget* parent, QPoint place)
    : QWidget(parent, kWindowFlags), place_(place) {}

void GameWindow::adoptStoredLayout() {
    // The stored size is the outer size, frame included.
    FramedPlacement::apply(this, QRect(place_, size()), FramedPlacement::Taskbar::NoEntry);
    sizeLabelsToText(this);
}

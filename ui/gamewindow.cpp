#include "gamewindow.h"

#include <QEvent>
#include <QLabel>

namespace {

// A utility window on X11 (_NET_WM_WINDOW_TYPE_UTILITY, transient for the
// main window when that is the parent): above the other windows and without
// a taskbar entry of its own. The hints ask for the full default frame.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

GameWindow::GameWindow(QWidget* parent, QPoint place)
    : QWidget(parent, kWindowFlags), place_(place) {}

void GameWindow::adoptStoredLayout() {
    outerSize_ = size();
    move(place_);
    // Where a substitute font runs wider or deeper than the stored size, a
    // label grows rather than cut off its text.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->resize(label->size().expandedTo(label->sizeHint()));
    }
}

bool GameWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The frame is known once the window has been shown (and, with a window
    // manager, framed, which moves the client area); the client area is then
    // made smaller by it, once, so a size the user gives the window later
    // stays.
    if (outerSize_.isValid() && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
        const QSize frame = frameGeometry().size() - size();
        if (!frame.isNull()) {
            resize(outerSize_ - frame);
            outerSize_ = QSize();
        }
    }
    return handled;
}

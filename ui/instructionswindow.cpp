#include "instructionswindow.h"

#include <QLabel>

#include "ui_instructionswindow.h"

namespace {

// A utility window on X11 (_NET_WM_WINDOW_TYPE_UTILITY, transient for the
// main window when that is the parent): above the other windows and without
// a taskbar entry of its own. The hints ask for the full default frame.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

constexpr QPoint kWindowPlace{179, 107};

}  // namespace

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : QWidget(parent, kWindowFlags), ui_(std::make_unique<Ui::InstructionsWindow>()) {
    ui_->setupUi(this);
    outerSize_ = size();
    move(kWindowPlace);
    // The labels size themselves to their text; where the substitute font
    // runs wider than the stored size, the label grows rather than cut off
    // the end of its line.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->resize(label->size().expandedTo(label->sizeHint()));
    }
}

InstructionsWindow::~InstructionsWindow() = default;

bool InstructionsWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The stored size is the outer one. The frame is known once the window
    // has been shown (and, with a window manager, framed, which moves the
    // client area); the client area is then made smaller by it, once, so a
    // size the user gives the window later stays.
    if (outerSize_.isValid() && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
        const QSize frame = frameGeometry().size() - size();
        if (!frame.isNull()) {
            resize(outerSize_ - frame);
            outerSize_ = QSize();
        }
    }
    return handled;
}

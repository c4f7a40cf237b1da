#include "aboutwindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "ui_aboutwindow.h"

namespace {

// A utility window on X11 (_NET_WM_WINDOW_TYPE_UTILITY, transient for the
// main window when that is the parent): above the other windows and without
// a taskbar entry of its own. The hints ask for the full default frame.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

constexpr QPoint kWindowPlace{219, 141};
// Where FormClose puts the picture: 64 pixels below its stored place.
constexpr QPoint kSnakePlaceAfterClose{1, 319};

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, kWindowFlags), ui_(std::make_unique<Ui::AboutWindow>()) {
    ui_->setupUi(this);
    outerSize_ = size();
    move(kWindowPlace);
    // The labels size themselves to their text; where the substitute fonts
    // run wider or deeper than the stored size, the label grows rather than
    // cut off the text.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->resize(label->size().expandedTo(label->sizeHint()));
    }
}

AboutWindow::~AboutWindow() = default;

QWidget* AboutWindow::imageSnake() const {
    return ui_->ImageSnake;
}

void AboutWindow::FormClose() {
    ui_->ImageSnake->move(kSnakePlaceAfterClose);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

bool AboutWindow::event(QEvent* event) {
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

#include "highscorewindow.h"

#include "ui_highscorewindow.h"

namespace {

// A utility window on X11 (_NET_WM_WINDOW_TYPE_UTILITY, transient for the
// main window when that is the parent): above the other windows and without
// a taskbar entry of its own. The hints ask for the full default frame.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

constexpr QPoint kWindowPlace{198, 96};

}  // namespace

HighScoreWindow::HighScoreWindow(QWidget* parent)
    : QWidget(parent, kWindowFlags), ui_(std::make_unique<Ui::HighScoreWindow>()) {
    ui_->setupUi(this);
    outerSize_ = size();
    move(kWindowPlace);
}

HighScoreWindow::~HighScoreWindow() = default;

void HighScoreWindow::setScore(int score) {
    ui_->LabelScore->setText(QString::number(score));
    // The label sizes itself to its number, so its black ground covers no
    // more of the trophy on the right than the digits need.
    ui_->LabelScore->adjustSize();
}

bool HighScoreWindow::event(QEvent* event) {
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

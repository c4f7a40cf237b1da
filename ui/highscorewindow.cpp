#include "highscorewindow.h"

#include "boardaccessibility.h"
#include "labeltext.h"
#include "ui_highscorewindow.h"

namespace quillbar {

namespace {

constexpr QPoint kWindowPlace{198, 96};

}  // namespace

HighScoreWindow::HighScoreWindow(QWidget* parent)
    : SmallWindow(parent, kWindowPlace), ui_(std::make_unique<Ui::HighScoreWindow>()) {
    installAccessibleRoles();
    ui_->setupUi(this);
    adoptStoredLayout();
}

HighScoreWindow::~HighScoreWindow() = default;

void HighScoreWindow::setScore(int score) {
    ui_->LabelScore->setText(QString::number(score));
    // The label sizes itself to its number, so its black ground covers no
    // more of the trophy on the right than the digits need.
    sizeToText(ui_->LabelScore);
    // Read out with the window's title when the window becomes active, and
    // on its own when it changes while the window is active.
    setAccessibleDescription(ui_->LabelScore->text());
}

}  // namespace quillbar

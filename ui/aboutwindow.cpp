/*
 * Builds the window from its generated form, and on each close resets the picture before the base
 * class handles the event.
 */
#include "aboutwindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "mirroring.h"
#include "ui_aboutwindow.h"

namespace quillbar {

namespace {

constexpr QPoint kWindowPlace{219, 141};
// Where FormClose puts the picture: 64 pixels below its stored place.
constexpr QPoint kSnakePlaceAfterClose{1, 319};

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : SmallWindow(parent, kWindowPlace), ui_(std::make_unique<Ui::AboutWindow>()) {
    ui_->setupUi(this);
    adoptStoredLayout();
}

// Defined here because unique_ptr's deleter needs the complete Ui::AboutWindow, which the header
// only forward-declares.
AboutWindow::~AboutWindow() = default;

QWidget* AboutWindow::imageSnake() const {
    return ui_->ImageSnake;
}

void AboutWindow::FormClose() {
    moveToStoredPlace(ui_->ImageSnake, kSnakePlaceAfterClose);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace quillbar

/*
 * Creates the help window at a fixed place, building the form's controls first and only then
 * adopting the stored layout.
 */
#include "instructionswindow.h"

#include "ui_instructionswindow.h"

namespace quillbar {

namespace {

constexpr QPoint kWindowPlace{179, 107};

}  // namespace

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : SmallWindow(parent, kWindowPlace), ui_(std::make_unique<Ui::InstructionsWindow>()) {
    ui_->setupUi(this);
    adoptStoredLayout();
}

InstructionsWindow::~InstructionsWindow() = default;

}  // namespace quillbar

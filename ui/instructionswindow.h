// The Instructions window: six framed paragraphs of fixed help text.
//
// Created hidden, once, and then only shown and hidden; nothing in it
// changes at run time.
#pragma once

#include "smallwindow.h"

#include <memory>

namespace Ui {
class InstructionsWindow;
}

namespace quillbar {

class InstructionsWindow : public SmallWindow {
    Q_OBJECT

  public:
    explicit InstructionsWindow(QWidget* parent = nullptr);
    ~InstructionsWindow() override;

  private:
    std::unique_ptr<Ui::InstructionsWindow> ui_;
};

}  // namespace quillbar

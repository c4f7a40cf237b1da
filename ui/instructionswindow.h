// The Instructions window: six framed paragraphs of fixed help text.
//
// Created hidden, once, and then only shown and hidden; nothing in it
// changes at run time.
#pragma once

#include <QWidget>

#include <memory>

class QEvent;

namespace Ui {
class InstructionsWindow;
}

class InstructionsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit InstructionsWindow(QWidget* parent = nullptr);
    ~InstructionsWindow() override;

  protected:
    bool event(QEvent* event) override;

  private:
    std::unique_ptr<Ui::InstructionsWindow> ui_;
    // The stored outer size, until the frame is known and taken off it.
    QSize outerSize_;
};

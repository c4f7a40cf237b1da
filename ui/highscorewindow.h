// The New High Score window: two trophies, the congratulation banner and the
// best score in large digits.
//
// Created hidden, once. A game over that beats the best score shows it and
// then sets the score; when the window is already open, only the number
// changes.
#pragma once

#include "smallwindow.h"

#include <memory>

namespace Ui {
class HighScoreWindow;
}

namespace quillbar {

class HighScoreWindow : public SmallWindow {
    Q_OBJECT

  public:
    explicit HighScoreWindow(QWidget* parent = nullptr);
    ~HighScoreWindow() override;

    // Shows the score in LabelScore as plain decimal text, with a minus sign
    // when negative; the window's accessible description is that text.
    void setScore(int score);

  private:
    std::unique_ptr<Ui::HighScoreWindow> ui_;
};

}  // namespace quillbar

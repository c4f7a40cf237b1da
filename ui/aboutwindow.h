// The About window: the product name in large script lettering, the version,
// the author credit and the snake picture that the Help menu's About command
// scrolls up into view.
//
// Created hidden, once, and then only shown and hidden. Closing it hides it;
// before that, FormClose puts the picture back below the window's lower edge
// (at Top 319, not at its stored Top 255), where the next scroll starts.
#pragma once

#include "smallwindow.h"

#include <memory>

namespace Ui {
class AboutWindow;
}
class QCloseEvent;

namespace quillbar {

class AboutWindow : public SmallWindow {
    Q_OBJECT

  public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

    // The scrolling picture, ImageSnake. The About command moves it.
    QWidget* imageSnake() const;

  public slots:
    // Puts ImageSnake at Left 1, Top 319. Runs on every close of the window,
    // not when the window is merely hidden.
    void FormClose();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::unique_ptr<Ui::AboutWindow> ui_;
};

}  // namespace quillbar

// The New High Score window: two trophies, the congratulation banner and the
// best score in large digits.
//
// Created hidden, once. A game over that beats the best score shows it and
// then sets the score; when the window is already open, only the number
// changes.
//
// The banner is the stored picture banner.bmp, whose two lines are English.
// In another language the window letters the two translated lines on the
// banner's fan alone (banner-fan.bmp) in the picture's style, once, when it is
// made.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "smallwindow.h"

#include <memory>

namespace Ui {
class HighScoreWindow;
}

namespace quillbar {

// The bold serif face the banner's lines are lettered in, at the size of the
// stored picture's letters; the language's own font (through the game's
// font stand-ins) gives the characters it lacks.
QFont bannerFont();

// FAN with the two lines lettered on it in grey three-dimensional letters:
// a light face, a dark side extruded down and to the right, a dark outline.
// Each line is centred where the stored picture's English line is and made
// smaller when it would not fit across the picture. Where the letters lie on
// the fan's ground (the colour of its bottom-left pixel) they are cut at half
// coverage, so that the ground left out around them leaves no pale fringe.
QImage letteredBanner(const QImage& fan, const QString& first, const QString& second);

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

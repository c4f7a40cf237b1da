// The main window's controls stand on a black ground: the group boxes are
// drawn as a grey line with their caption on it, and every text on the black
// is white.
#pragma once

#include <QProxyStyle>
#include <initializer_list>

class QFrame;
class QLabel;
class QScrollArea;

namespace quillbar {

// Draws a group box as a 1-pixel grey frame whose top line runs 6 pixels
// down, with the caption on black over that line, 8 pixels in from the left
// (from the right, right to left); a radio button with a 13-pixel indicator
// 2 pixels before its caption; and the corner between a scroll area's two
// scroll bars as a plain square in the buttons' colour. Everything else is
// the application's style.
class BlackGroundStyle : public QProxyStyle {
  public:
    static constexpr int kFrameTop = 6;     // the frame's top line, down from the box's top
    static constexpr int kCaptionLeft = 8;  // the caption, in from the box's left
    static constexpr int kIndicatorSize = 13;
    static constexpr int kIndicatorSpacing = 2;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

// Gives the client area its black ground and the controls on it their look:
// group boxes and radio buttons drawn by a BlackGroundStyle owned by the
// area, white captions and labels in the group boxes, the game-over labels
// in bold red on the board's silver and the statistics' separator bars in
// the buttons' colour.
void dressOnBlack(QScrollArea* area, std::initializer_list<QLabel*> gameOverLabels,
                  std::initializer_list<QFrame*> separators);

}  // namespace quillbar

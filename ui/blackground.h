// The main window's controls stand on a black ground: the group boxes are
// drawn as a grey line with their caption on it, and every text on the black
// is white.
#pragma once

#include <QImage>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <initializer_list>
#include <vector>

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

// The style of a field that stands on the black ground alone: draws the
// field's panel on black, as the application's style draws it, and leaves
// everything else to that style. The panel and the black round its corners
// are drawn once for each size and look (focus, enabled or not, palette,
// direction) into a picture of the screen's pixel format and copied from
// there after that, which gives the very pixels that drawing them again
// gives: a field whose number changes at every step does not draw its
// rounded frame again each time.
class FieldOnBlackStyle : public QProxyStyle {
    Q_OBJECT
  public:
    FieldOnBlackStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // While set, every panel is drawn directly, as the application's style
    // draws it: a test's yardstick for the copies.
    void setDrawingDirectly(bool directly) { drawingDirectly_ = directly; }
    // How many pictures of panels the style keeps.
    std::size_t picturesKept() const { return panels_.size(); }

  private:
    // What a panel's pixels depend on, and the pixels.
    struct Panel {
        QSize size;
        int state = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        QImage::Format format = QImage::Format_Invalid;
        int renderHints = 0;
        QImage picture;

        bool looksLike(const Panel& other) const;
    };

    void drawOnBlack(const QStyleOptionFrame* option, QPainter* painter,
                     const QWidget* widget) const;

    mutable std::vector<Panel> panels_;  // the latest last
    bool drawingDirectly_ = false;
};

// Gives the client area its black ground and the controls on it their look:
// group boxes and radio buttons drawn by a BlackGroundStyle owned by the
// area, white captions and labels in the group boxes, the game-over labels
// in bold red on the board's silver and the statistics' separator bars in
// the buttons' colour. A field that stands on the black alone paints that
// black itself (a FieldOnBlackStyle owned by the area), so a number that
// changes repaints its field and not the panel and ground behind it.
void dressOnBlack(QScrollArea* area, std::initializer_list<QLabel*> gameOverLabels,
                  std::initializer_list<QFrame*> separators);

}  // namespace quillbar

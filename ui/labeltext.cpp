#include "labeltext.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace quillbar {

namespace {

// The frame line, a clear pixel before it, and a pixel for rounding.
constexpr int kFrameAndGap = 3;
constexpr qreal kSpacingStep = 0.1;  // pixels between two characters
constexpr qreal kTightestSpacing = -1.0;

// START is where the label's reading starts: its left edge, or its right
// edge when it reads from right to left, where the frame line to keep clear
// of is the group's left one.
void keepClearOfFrame(QLabel* label, int start) {
    auto* group = qobject_cast<QGroupBox*>(label->parentWidget());
    if (group == nullptr || label->text().size() < 2) {
        return;
    }
    const int room =
        label->isRightToLeft() ? start + 1 - kFrameAndGap : group->width() - kFrameAndGap - start;
    QFont font = label->font();
    const auto textWidth = [&font, label] {
        return QFontMetricsF(font).horizontalAdvance(label->text());
    };
    for (qreal spacing = -kSpacingStep; textWidth() > room && spacing >= kTightestSpacing;
         spacing -= kSpacingStep) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    if (font != label->font()) {
        label->setFont(font);
        label->adjustSize();
        label->resize(std::min(label->width(), room), label->height());
    }
}

// Sizes a hidden label to its text when it is first shown: a font that only
// hidden labels use (the game-over labels' big bold one) is then not loaded
// while the window opens.
class SizeWhenShown : public QObject {
  public:
    explicit SizeWhenShown(QLabel* label) : QObject(label) { label->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            sizeToText(static_cast<QLabel*>(watched));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void sizeToText(QLabel* label) {
    // A label grows and shrinks away from where its reading starts: its left
    // edge stays, or its right edge when it reads from right to left.
    const bool rightToLeft = label->isRightToLeft();
    const int start = rightToLeft ? label->geometry().right() : label->x();
    label->adjustSize();
    keepClearOfFrame(label, start);
    if (rightToLeft) {
        label->move(start + 1 - label->width(), label->y());
    }
}

void sizeLabelsToText(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isHidden()) {
            new SizeWhenShown(label);
        } else {
            sizeToText(label);
        }
    }
}

}  // namespace quillbar

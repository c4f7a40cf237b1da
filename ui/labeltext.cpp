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

void keepClearOfFrame(QLabel* label) {
    auto* group = qobject_cast<QGroupBox*>(label->parentWidget());
    if (group == nullptr || label->text().size() < 2) {
        return;
    }
    const int room = group->width() - kFrameAndGap - label->x();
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
    label->adjustSize();
    keepClearOfFrame(label);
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

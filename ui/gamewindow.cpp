#include "gamewindow.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

#include "framedplacement.h"

namespace {

// A utility window on X11 (_NET_WM_WINDOW_TYPE_UTILITY, transient for the
// main window when that is the parent): above the other windows. The hints
// ask for the full default frame.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

GameWindow::GameWindow(QWidget* parent, QPoint place)
    : QWidget(parent, kWindowFlags), place_(place) {}

void GameWindow::adoptStoredLayout() {
    // The stored size is the outer size, frame included.
    FramedPlacement::apply(this, QRect(place_, size()), FramedPlacement::Taskbar::NoEntry);
    // Where a substitute font runs wider or deeper than the stored size, a
    // label grows rather than cut off its text.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->resize(label->size().expandedTo(label->sizeHint()));
        keepClearOfFrame(label);
    }
}

// A line of text in a framed group runs up to its group's right frame line
// in the stand-in font. It is set a little tighter, as little as keeps a
// clear pixel before the frame, and keeps every character.
void GameWindow::keepClearOfFrame(QLabel* label) {
    auto* group = qobject_cast<QGroupBox*>(label->parentWidget());
    if (group == nullptr || label->text().size() < 2) {
        return;
    }
    constexpr int kFrameAndGap = 3;  // the frame line, a clear pixel, rounding
    const int room = group->width() - kFrameAndGap - label->x();
    QFont font = label->font();
    const auto textWidth = [&font, label] {
        return QFontMetricsF(font).horizontalAdvance(label->text());
    };
    for (qreal spacing = -0.1; textWidth() > room && spacing >= -1.0; spacing -= 0.1) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    if (font != label->font()) {
        label->setFont(font);
        label->resize(std::min(label->width(), room), label->height());
    }
}

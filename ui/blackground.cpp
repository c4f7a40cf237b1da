#include "blackground.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quillbar {

namespace {

const QColor kFrameGrey(128, 128, 128);
const QColor kGameOverRed(255, 0, 0);
const QColor kBoardSilver(192, 192, 192);
constexpr int kGameOverPixels = 29;
constexpr std::size_t kPanelsKept = 16;

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Paints the widgets it watches black before they paint themselves. A black
// palette would pass on to every control on them, whose frames and shading
// are worked out from it.
class BlackFill : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QPainter painter(static_cast<QWidget*>(watched));
            painter.fillRect(static_cast<QPaintEvent*>(event)->rect(), Qt::black);
        }
        return false;
    }
};

// Whether only the black ground lies under a control of the ground, and at
// most the inside of a panel it stands in: every other control it overlaps
// is a panel whose frame and caption keep clear of it.
bool standsOnBlackAlone(const QWidget* control, const QWidget* ground) {
    const QRect place(control->mapTo(ground, QPoint(0, 0)), control->size());
    const auto others = ground->findChildren<QWidget*>();
    return std::none_of(others.begin(), others.end(), [&](const QWidget* other) {
        if (other == control || control->isAncestorOf(other)) {
            return false;
        }
        const QRect otherPlace(other->mapTo(ground, QPoint(0, 0)), other->size());
        if (!otherPlace.intersects(place)) {
            return false;
        }
        const auto* box = qobject_cast<const QGroupBox*>(other);
        const QRect inside = box == nullptr
                                 ? QRect()
                                 : otherPlace.adjusted(1, 2 * box->fontMetrics().height(), -1, -1);
        return !inside.contains(place);
    });
}

// The application's style by the name it was made under, looking through
// the proxies round it.
QStyle* newApplicationStyle() {
    const QStyle* style = QApplication::style();
    while (style->name().isEmpty()) {
        const auto* proxy = qobject_cast<const QProxyStyle*>(style);
        if (proxy == nullptr) {
            break;
        }
        style = proxy->baseStyle();
    }
    return QStyleFactory::create(style->name());  // none: the proxy picks one
}

// The pixel format of what the painter paints on, when a picture of that
// format drawn there gives the very pixels of drawing on it directly: an
// image (a window's backing store), moved by whole pixels and not scaled,
// painted over at full opacity. Otherwise Format_Invalid.
QImage::Format copyableFormat(const QPainter* painter, const QStyleOption* option) {
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    const QTransform& place = painter->deviceTransform();
    if (device == nullptr || device->devType() != QInternal::Image ||
        place.type() > QTransform::TxTranslate || place.dx() != std::round(place.dx()) ||
        place.dy() != std::round(place.dy()) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        option->palette.base().style() != Qt::SolidPattern ||
        option->palette.window().style() != Qt::SolidPattern) {
        return QImage::Format_Invalid;
    }
    return static_cast<const QImage*>(device)->format();
}

void fillWith(QWidget* widget, const QColor& colour) {
    setColour(widget, widget->backgroundRole(), colour);
    widget->setAutoFillBackground(true);
}

}  // namespace

void BlackGroundStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    if (!box->text.isEmpty()) {
        painter->setClipRegion(QRegion(box->rect) - caption);
    }
    painter->fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), kFrameGrey);
    painter->fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), kFrameGrey);
    painter->fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), kFrameGrey);
    painter->fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), kFrameGrey);
    painter->restore();
    if (box->text.isEmpty()) {
        return;
    }
    painter->fillRect(caption, Qt::black);
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (styleHint(SH_UnderlineShortcut, option, widget) == 0) {
        alignment |= Qt::TextHideMnemonic;
    }
    drawItemText(painter, caption, alignment, box->palette, (box->state & State_Enabled) != 0,
                 box->text, QPalette::WindowText);
}

QRect BlackGroundStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl sub, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    const QRect frame = box->rect.adjusted(0, kFrameTop, 0, 0);
    switch (sub) {
        case SC_GroupBoxFrame:
            return frame;
        case SC_GroupBoxContents:
            return frame.adjusted(1, 1, -1, -1);
        case SC_GroupBoxLabel:
            // Room for the caption and a space after it; the caption is
            // drawn centred in it. Right to left, as far in from the right.
            return visualRect(
                box->direction, box->rect,
                {QPoint(box->rect.left() + kCaptionLeft, box->rect.top()),
                 box->fontMetrics.size(Qt::TextShowMnemonic, box->text + QLatin1Char(' '))});
        default:
            return {};
    }
}

void BlackGroundStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelScrollAreaCorner) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette& palette = widget != nullptr ? widget->palette() : option->palette;
    painter->fillRect(option->rect, palette.button());
}

int BlackGroundStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return kIndicatorSize;
        case PM_RadioButtonLabelSpacing:
            return kIndicatorSpacing;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

FieldOnBlackStyle::FieldOnBlackStyle() : QProxyStyle(newApplicationStyle()) {}

bool FieldOnBlackStyle::Panel::looksLike(const Panel& other) const {
    return size == other.size && state == other.state && direction == other.direction &&
           palette == other.palette && group == other.group && lineWidth == other.lineWidth &&
           midLineWidth == other.midLineWidth && features == other.features &&
           format == other.format && renderHints == other.renderHints;
}

void FieldOnBlackStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || frame == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QImage::Format format = copyableFormat(painter, option);
    if (drawingDirectly_ || format == QImage::Format_Invalid || option->rect.isEmpty()) {
        drawOnBlack(frame, painter, widget);
        return;
    }
    Panel wanted{option->rect.size(),
                 static_cast<int>(option->state),
                 option->direction,
                 option->palette.cacheKey(),
                 option->palette.currentColorGroup(),
                 frame->lineWidth,
                 frame->midLineWidth,
                 static_cast<int>(frame->features),
                 format,
                 static_cast<int>(painter->renderHints()),
                 {}};
    auto found = std::find_if(panels_.begin(), panels_.end(),
                              [&](const Panel& panel) { return panel.looksLike(wanted); });
    if (found == panels_.end()) {
        wanted.picture = QImage(wanted.size, format);
        QPainter onPicture(&wanted.picture);
        onPicture.setRenderHints(painter->renderHints());
        QStyleOptionFrame atCorner(*frame);
        atCorner.rect.moveTo(0, 0);
        drawOnBlack(&atCorner, &onPicture, widget);
        onPicture.end();
        if (panels_.size() == kPanelsKept) {
            panels_.erase(panels_.begin());
        }
        panels_.push_back(std::move(wanted));
        found = std::prev(panels_.end());
    }
    painter->drawImage(option->rect.topLeft(), found->picture);
}

void FieldOnBlackStyle::drawOnBlack(const QStyleOptionFrame* option, QPainter* painter,
                                    const QWidget* widget) const {
    painter->fillRect(option->rect, Qt::black);
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, painter, widget);
}

void dressOnBlack(QScrollArea* area, std::initializer_list<QLabel*> gameOverLabels,
                  std::initializer_list<QFrame*> separators) {
    QWidget* ground = area->widget();
    auto* black = new BlackFill(area);
    for (QWidget* widget : {area->viewport(), ground}) {
        widget->setAutoFillBackground(false);
        widget->installEventFilter(black);
    }
    auto* style = new BlackGroundStyle;
    style->setParent(area);
    area->setStyle(style);
    for (QGroupBox* box : ground->findChildren<QGroupBox*>()) {
        box->setStyle(style);
        // The caption, and the labels and radio buttons' captions in it.
        setColour(box, QPalette::WindowText, Qt::white);
    }
    for (QRadioButton* radio : ground->findChildren<QRadioButton*>()) {
        radio->setStyle(style);
    }
    // A field in a panel that nothing else reaches into stands on the
    // black alone: it paints that black itself, so a number that changes at
    // every step repaints the field and not the panel and ground behind it.
    auto* fieldStyle = new FieldOnBlackStyle;
    fieldStyle->setParent(area);
    for (QLineEdit* edit : ground->findChildren<QLineEdit*>()) {
        if (standsOnBlackAlone(edit, ground)) {
            edit->setAttribute(Qt::WA_OpaquePaintEvent);
            edit->setStyle(fieldStyle);
        }
    }
    for (QLabel* label : gameOverLabels) {
        QFont font = label->font();
        font.setFamily(QStringLiteral("MS Sans Serif"));
        font.setBold(true);
        font.setPixelSize(kGameOverPixels);
        label->setFont(font);
        setColour(label, QPalette::WindowText, kGameOverRed);
        fillWith(label, kBoardSilver);
    }
    for (QFrame* panel : separators) {
        fillWith(panel, panel->palette().color(QPalette::Button));
    }
}

}  // namespace quillbar

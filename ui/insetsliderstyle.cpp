/*
 * Hands slider calls to the base style with a copied option that is narrower and starts at the
 * origin, then converts between the two coordinate systems: painting and sub-control rectangles
 * move right by the offset, a hit position moves left. The three overrides share these steps, so
 * the knob is hit where it is drawn. They also share one flag, which lets calls coming back
 * through this style meanwhile pass unchanged.
 */
#include "insetsliderstyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace quillbar {

namespace {

// Marks the time the base style works on the narrower track bar.
class Narrowing {
  public:
    explicit Narrowing(bool& flag) : flag_(flag) { flag_ = true; }
    Narrowing(const Narrowing&) = delete;
    Narrowing& operator=(const Narrowing&) = delete;
    // Clearing instead of restoring is enough: forTrackBar refuses while the flag is set, so two
    // guards never nest.
    ~Narrowing() { flag_ = false; }

  private:
    bool& flag_;
};

}  // namespace

// The cast also gives null for a null option or one of another type, so narrowed() may dereference
// its own cast unchecked.
bool InsetSliderStyle::forTrackBar(ComplexControl control,
                                   const QStyleOptionComplex* option) const {
    return control == CC_Slider && !narrowing_ &&
           qstyleoption_cast<const QStyleOptionSlider*>(option) != nullptr;
}

// A box 200 wide at x 30 becomes one 176 wide at 0, with offset() giving x 42.
QStyleOptionSlider InsetSliderStyle::narrowed(const QStyleOptionComplex* option) {
    QStyleOptionSlider narrow = *qstyleoption_cast<const QStyleOptionSlider*>(option);
    narrow.rect = QRect(0, 0, option->rect.width() - 2 * kInset, option->rect.height());
    return narrow;
}

QPoint InsetSliderStyle::offset(const QStyleOptionComplex* option) {
    return option->rect.topLeft() + QPoint(kInset, 0);
}

void InsetSliderStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    if (!forTrackBar(control, option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QStyleOptionSlider narrow = narrowed(option);
    // Without this, the base style's own subControlRect calls through the proxy would be narrowed
    // and shifted a second time.
    const Narrowing narrowing(narrowing_);
    painter->save();
    painter->translate(offset(option));
    QProxyStyle::drawComplexControl(control, &narrow, painter, widget);
    painter->restore();
}

QRect InsetSliderStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl sub, const QWidget* widget) const {
    if (!forTrackBar(control, option)) {
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    const QStyleOptionSlider narrow = narrowed(option);
    const Narrowing narrowing(narrowing_);
    return QProxyStyle::subControlRect(control, &narrow, sub, widget).translated(offset(option));
}

QStyle::SubControl InsetSliderStyle::hitTestComplexControl(ComplexControl control,
                                                           const QStyleOptionComplex* option,
                                                           const QPoint& position,
                                                           const QWidget* widget) const {
    if (!forTrackBar(control, option)) {
        return QProxyStyle::hitTestComplexControl(control, option, position, widget);
    }
    const QStyleOptionSlider narrow = narrowed(option);
    const Narrowing narrowing(narrowing_);
    return QProxyStyle::hitTestComplexControl(control, &narrow, position - offset(option), widget);
}

}  // namespace quillbar

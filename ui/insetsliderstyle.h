// The look of the level track bar: its groove, fill, ticks and knob run
// inside the ends of its box, as a track bar does, so that at level 10 the
// knob shows whole beside EditLevel, which overlaps the box's right end.
#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

namespace quillbar {

class InsetSliderStyle : public QProxyStyle {
  public:
    static constexpr int kInset = 12;  // pixels at each end

    // The track bar is drawn, measured and hit as a narrower one standing
    // kInset pixels in from the left end. The base style then places the
    // fill, the ticks and the knob as it does for any slider, all from the
    // same left edge.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& position, const QWidget* widget) const override;

  private:
    // Whether the call is one for the real track bar, not one the base style
    // makes back through this style while it works on the narrower one.
    bool forTrackBar(ComplexControl control, const QStyleOptionComplex* option) const;
    // The option of the narrower track bar, at the origin, and how far it
    // stands from the real one's origin.
    static QStyleOptionSlider narrowed(const QStyleOptionComplex* option);
    static QPoint offset(const QStyleOptionComplex* option);

    mutable bool narrowing_ = false;
};

}  // namespace quillbar

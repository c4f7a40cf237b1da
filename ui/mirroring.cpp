#include "mirroring.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace quillbar {

namespace {

// A mirrored control's left edge in its stored layout.
constexpr const char* kStoredLeft = "quillbar-stored-left";

// The control's place for its parent's present width: its stored left edge
// mirrored, for its present width (a label sized to its text keeps its
// right edge where its reading starts).
void placeMirrored(QWidget* widget) {
    const int storedLeft = widget->property(kStoredLeft).toInt();
    widget->move(widget->parentWidget()->width() - storedLeft - widget->width(), widget->y());
}

// Places the mirrored controls of a container again when its width changes.
class MirroredPlaces : public QObject {
  public:
    explicit MirroredPlaces(QWidget* container) : QObject(container) {
        container->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            for (QObject* child : watched->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                if (widget != nullptr && widget->property(kStoredLeft).isValid()) {
                    placeMirrored(widget);
                }
            }
        }
        return false;
    }
};

void mirrorChildren(QWidget* container, std::initializer_list<const QWidget*> keep) {
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) {
            continue;
        }
        widget->setProperty(kStoredLeft, widget->x());
        placeMirrored(widget);
        // An edit box lays its text out in the text's own direction, so
        // digits would keep to its left: its text keeps to the side the
        // window reads from, as every label's does.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, edit->alignment()) |
                               Qt::AlignAbsolute);
        }
        const bool kept = std::find(keep.begin(), keep.end(), widget) != keep.end();
        if (qobject_cast<QGroupBox*>(widget) != nullptr && !kept) {
            mirrorChildren(widget, keep);
        }
    }
    new MirroredPlaces(container);
}

}  // namespace

void mirrorStoredLayout(QWidget* container, std::initializer_list<const QWidget*> keep) {
    if (container->layoutDirection() == Qt::RightToLeft) {
        mirrorChildren(container, keep);
    }
}

void moveToStoredPlace(QWidget* widget, QPoint stored) {
    if (!widget->property(kStoredLeft).isValid()) {
        widget->move(stored);
        return;
    }
    widget->setProperty(kStoredLeft, stored.x());
    widget->move(widget->x(), stored.y());
    placeMirrored(widget);
}

}  // namespace quillbar

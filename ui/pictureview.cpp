#include "pictureview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

// A screen reader meets a stored picture as an image under its accessible
// name, as it does a label that holds a picture, not as an empty filler.
QAccessibleInterface* pictureFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureView") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

void installPictureAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

QPixmap withTransparentGround(const QImage& picture) {
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (!pixmap.isNull()) {
        const QColor ground = picture.pixelColor(0, picture.height() - 1);
        pixmap.setMask(pixmap.createMaskFromColor(ground, Qt::MaskInColor));
    }
    return pixmap;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    installPictureAccessibility();
    setFocusPolicy(Qt::NoFocus);
}

void PictureView::setPicture(const QImage& picture, bool transparent) {
    picture_ = picture;
    transparent_ = transparent;
    pictureChanged();
}

void PictureView::setPictureFile(const QString& path) {
    pictureFile_ = path;
    picture_ = QImage(path);
    pictureChanged();
}

void PictureView::setTransparent(bool transparent) {
    transparent_ = transparent;
    pictureChanged();
}

// The pixmap is prepared at the next paint, once, however many settings
// change before it (a stored layout sets the file and the transparency).
void PictureView::pictureChanged() {
    pixmapReady_ = false;
    update();
}

QSize PictureView::sizeHint() const {
    return picture_.isNull() ? QWidget::sizeHint() : picture_.size();
}

void PictureView::preparePixmap() {
    if (picture_.isNull()) {
        pixmap_ = QPixmap();
    } else if (!transparent_) {
        pixmap_ = QPixmap::fromImage(picture_);
    } else {
        pixmap_ = withTransparentGround(picture_);
    }
    pixmapReady_ = true;
}

void PictureView::paintEvent(QPaintEvent* event) {
    if (!pixmapReady_) {
        preparePixmap();
    }
    const QRect area = event->rect() & pixmap_.rect();
    if (area.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), pixmap_, area);
}

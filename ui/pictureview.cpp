#include "pictureview.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

#include "boardaccessibility.h"

QPixmap withTransparentGround(const QImage& picture) {
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (!pixmap.isNull()) {
        const QColor ground = picture.pixelColor(0, picture.height() - 1);
        pixmap.setMask(pixmap.createMaskFromColor(ground, Qt::MaskInColor));
    }
    return pixmap;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    installAccessibleRoles();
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

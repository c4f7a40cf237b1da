#include "pictureview.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

QImage withTransparentGround(const QImage& picture) {
    if (picture.isNull()) {
        return picture;
    }
    // Opaque pixels are the same premultiplied or not, and a left-out pixel
    // is 0 in both forms, so the keyed image needs no second pass.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = reinterpret_cast<const QRgb*>(keyed.constScanLine(keyed.height() - 1))[0];
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key) {
                line[x] = 0;
            }
        }
    }
    return keyed;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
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
        pixmap_ = QPixmap::fromImage(withTransparentGround(picture_));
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

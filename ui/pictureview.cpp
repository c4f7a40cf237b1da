#include "pictureview.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "boardaccessibility.h"

namespace quillbar {

// Left-out pixels become fully transparent, all others keep their colour:
// the same pixels as a mask of the ground's colour, made in one pass over
// the picture (or over its colour table), which the program's icon needs at
// every start.
QPixmap withTransparentGround(const QImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    const QRgb ground = picture.pixel(0, picture.height() - 1);
    const auto leftOut = [ground](QRgb colour) { return colour == ground ? QRgb{0} : colour; };
    QImage image;
    if (picture.colorCount() > 0) {
        image = picture;
        QList<QRgb> table = image.colorTable();
        std::transform(table.cbegin(), table.cend(), table.begin(), leftOut);
        image.setColorTable(table);
    } else {
        image = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::transform(line, line + image.width(), line, leftOut);
        }
    }
    return QPixmap::fromImage(std::move(image));
}

QImage readStoredPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    installAccessibleRoles();
    setFocusPolicy(Qt::NoFocus);
}

void PictureView::setPictureFile(const QString& path) {
    pictureFile_ = path;
    picture_ = readStoredPicture(path);
    pictureChanged();
}

void PictureView::setPicture(const QImage& picture) {
    pictureFile_.clear();
    picture_ = picture;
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

}  // namespace quillbar

// A stored picture shown at its own size from the widget's top-left corner.
//
// The picture is neither scaled nor centred: what lies beyond the widget's
// size is cut off. A transparent picture leaves out every pixel whose colour
// is that of its bottom-left pixel, so whatever lies below the widget (the
// window's black) shows there. The pixmap that is painted is prepared once,
// at the first paint after the picture or its transparency is set, so that a
// picture moved many times in a row costs one blit per paint.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace quillbar {

// The picture with every pixel of its bottom-left pixel's colour left out.
QPixmap withTransparentGround(const QImage& picture);

// Reads a stored picture (a .bmp or another format that Qt reads by itself)
// by its name's suffix. Unlike QImage(path) it loads no image plugin to ask
// whether it would know the format better, which costs a few milliseconds
// at the program's start; an empty image when it cannot be read.
QImage readStoredPicture(const QString& path);

class PictureView : public QWidget {
    Q_OBJECT
    // Both can be given in a .ui layout as properties of the promoted widget.
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)

  public:
    explicit PictureView(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }

    // Reads the picture from a file or resource path; a file that cannot be
    // read leaves the view empty.
    void setPictureFile(const QString& path);
    QString pictureFile() const { return pictureFile_; }

    // Shows a picture made by the program rather than read from a file; the
    // view then has no file.
    void setPicture(const QImage& picture);

    void setTransparent(bool transparent);
    bool isTransparent() const { return transparent_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void pictureChanged();
    void preparePixmap();

    QImage picture_;
    QString pictureFile_;
    bool transparent_ = false;
    QPixmap pixmap_;
    bool pixmapReady_ = false;
};

}  // namespace quillbar

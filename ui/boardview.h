// The board's paint box: 25 x 25 cells of 22 x 22 pixels.
//
// The view owns a persistent image of its surface. drawBoard() paints every
// cell into that image and shows it before returning; the corners of a
// rounded snake cell keep whatever the surface showed there before. A repaint
// asked for by the window system clears the damaged area to the window's
// black and runs the paint handler, which draws the board again (clipped to
// that area).
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "game.h"
#include "pictureloader.h"

namespace quillbar {

class BoardView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCellSize = quillbar::kPictureTileSize;

    explicit BoardView(QWidget* parent = nullptr);

    // Runs on every repaint that the window system asks for.
    void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }

    // Paints all cells column by column. Food and poison cells read
    // "Rabbit.bmp" and "Poison.bmp" from the working directory, once per
    // drawing at the first cell of their kind. Throws PictureError when a
    // picture cannot be read; the cells drawn before it still show.
    void drawBoard(const quillbar::Board& board);

    // What the view shows: every paint copies it to the screen.
    const QImage& surface() const { return preparedSurface(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void drawCells(const quillbar::Board& board);
    // The surface, made black at its first use: the first paint comes after
    // the window is on the screen, so start-up does not wait for it.
    QImage& preparedSurface() const;

    mutable QImage surface_;
    QImage silver_;
    QImage navy_;
    QImage green_;  // rounded, transparent corners
    QImage olive_;  // rounded, transparent corners
    std::function<void()> paintHandler_;
    QRegion clip_;  // the damaged area while a system repaint runs
    bool inSystemPaint_ = false;
    bool showingOwnDrawing_ = false;
};

}  // namespace quillbar

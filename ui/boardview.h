// The board's paint box: 25 x 25 cells of 22 x 22 pixels.
//
// The view owns a persistent image of its surface. drawBoard() brings every
// cell of that image up to the board and shows it before returning; the
// corners of a rounded snake cell keep whatever the surface showed there
// before. A cell that already shows its look is left as it is, which is what
// painting the same opaque tile over it again would give, so a step paints
// and shows only the few cells it changed. A repaint asked for by the window
// system clears the damaged area to the window's black and runs the paint
// handler, which draws the board again (clipped to that area).
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "game.h"
#include "picturefiles.h"
#include "pictureloader.h"

namespace quillbar {

class BoardView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCellSize = quillbar::kPictureTileSize;

    explicit BoardView(QWidget* parent = nullptr);

    // Runs on every repaint that the window system asks for.
    void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }

    // Brings all cells up to the board, column by column. Food and poison
    // cells read "Rabbit.bmp" and "Poison.bmp" from the working directory,
    // once per drawing at the first cell of their kind (not again while the
    // file stays as it was), so a picture replaced on disk shows from the
    // next drawing on. Throws PictureError when a
    // picture cannot be read; the cells drawn before it still show.
    void drawBoard(const quillbar::Board& board);

    // What the view shows: every paint copies it to the screen.
    const QImage& surface() const { return preparedSurface(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What a cell of the surface shows: its kind, and for a picture the
    // version of the picture (a new one each time the file's tile differs
    // from the last one read). kUnknown where the surface lost it.
    using Look = std::uint32_t;
    static constexpr Look kUnknown = ~Look{0};
    // Paints the cells whose look differs from what they show, and adds
    // where it painted to PAINTED (also when a picture fails on the way).
    // While the window system's repaint runs, only the cells in its area.
    void drawCells(const quillbar::Board& board, QRegion& painted);
    // Forgets what the cells of REGION show, so that the next drawing paints
    // them: every cell it touches, or only those it cuts through (partly in
    // it, partly outside).
    enum class Cells { Touched, CutThrough };
    void forgetLooks(const QRegion& region, Cells cells);
    // The version of a picture just read, counted up when it differs from
    // the one read before.
    static Look versionOf(QImage picture, QImage& last, Look& version);
    // The surface, made black at its first use: the first paint comes after
    // the window is on the screen, so start-up does not wait for it.
    QImage& preparedSurface() const;

    mutable QImage surface_;
    QImage silver_;
    QImage navy_;
    QImage green_;               // rounded, transparent corners
    QImage olive_;               // rounded, transparent corners
    bool roundedCrisp_ = false;  // each of their pixels opaque or transparent
    std::function<void()> paintHandler_;
    std::array<std::array<Look, quillbar::kBoardSize>, quillbar::kBoardSize> shown_{};
    BoardPictureFiles pictures_;
    QImage lastFood_;  // the tiles read at the last drawing that met them
    QImage lastPoison_;
    Look foodVersion_ = 0;
    Look poisonVersion_ = 0;
    QRegion clip_;  // the damaged area while a system repaint runs
    bool inSystemPaint_ = false;
    bool showingOwnDrawing_ = false;
};

}  // namespace quillbar

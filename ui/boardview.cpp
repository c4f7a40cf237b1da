#include "boardview.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>
#include <exception>
#include <optional>

#include "boardaccessibility.h"

namespace quillbar {

namespace {

constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

QImage squareTile(QRgb colour) {
    QImage tile(BoardView::kCellSize, BoardView::kCellSize, QImage::Format_RGB32);
    tile.fill(colour);
    return tile;
}

// A rounded square with a 10 x 10 corner ellipse, outline and fill in one
// colour, drawn without antialiasing so that every pixel is either the
// colour or left alone.
QImage roundedTile(QRgb colour) {
    QImage tile(BoardView::kCellSize, BoardView::kCellSize, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(colour));
    painter.setBrush(QColor(colour));
    painter.drawRoundedRect(QRect(0, 0, BoardView::kCellSize - 1, BoardView::kCellSize - 1), 5, 5,
                            Qt::AbsoluteSize);
    return tile;
}

// Whether every pixel of a tile is either opaque or fully transparent:
// painted over a cell, it gives its own pixel or leaves the cell's.
bool isCrisp(const QImage& tile) {
    if (tile.format() != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    for (int y = 0; y < tile.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            if (qAlpha(pixel[x]) != 0 && qAlpha(pixel[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

// Copies a cell's tile into the surface: the pixels that painting the tile
// over the cell gives, without a painter. An opaque tile replaces the cell;
// a crisp one (see isCrisp) replaces it where the tile is opaque. False,
// copying nothing, for any other tile or size.
bool copyTile(QImage& surface, QPoint at, const QImage& tile, bool crisp) {
    constexpr int kSize = BoardView::kCellSize;
    if (surface.format() != QImage::Format_RGB32 || tile.size() != QSize(kSize, kSize) ||
        !surface.rect().contains(QRect(at, tile.size()))) {
        return false;
    }
    if (tile.format() == QImage::Format_RGB32) {
        for (int y = 0; y < kSize; ++y) {
            std::memcpy(reinterpret_cast<QRgb*>(surface.scanLine(at.y() + y)) + at.x(),
                        tile.constScanLine(y), kSize * sizeof(QRgb));
        }
        return true;
    }
    if (!crisp) {
        return false;
    }
    for (int y = 0; y < kSize; ++y) {
        QRgb* target = reinterpret_cast<QRgb*>(surface.scanLine(at.y() + y)) + at.x();
        const auto* pixel = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        for (int x = 0; x < kSize; ++x) {
            if (qAlpha(pixel[x]) == 255) {
                target[x] = pixel[x];
            }
        }
    }
    return true;
}

}  // namespace

BoardView::BoardView(QWidget* parent)
    : QWidget(parent),
      silver_(squareTile(kSilver)),
      navy_(squareTile(kNavy)),
      green_(roundedTile(kGreen)),
      olive_(roundedTile(kOlive)),
      roundedCrisp_(isCrisp(green_) && isCrisp(olive_)) {
    for (auto& column : shown_) {
        column.fill(kUnknown);  // the surface starts black
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibleRoles();
}

QImage& BoardView::preparedSurface() const {
    if (surface_.isNull()) {
        surface_ = QImage(553, 569, QImage::Format_RGB32);
        surface_.fill(kBlack);
    }
    return surface_;
}

void BoardView::drawBoard(const quillbar::Board& board) {
    QRegion painted;
    if (inSystemPaint_) {
        drawCells(board, painted);  // paintEvent shows the result
        return;
    }
    // Whatever was drawn before a failing picture shows too.
    std::exception_ptr failure;
    try {
        drawCells(board, painted);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!painted.isEmpty()) {
        showingOwnDrawing_ = true;
        repaint(painted);
        showingOwnDrawing_ = false;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

BoardView::Look BoardView::versionOf(QImage picture, QImage& last, Look& version) {
    if (last.isNull() || picture != last) {
        ++version;
        last = std::move(picture);
    }
    return version;
}

void BoardView::drawCells(const quillbar::Board& board, QRegion& painted) {
    constexpr int kKindBits = 8;
    QImage& surface = preparedSurface();
    // A step's cells are copied; a painter is begun only for a tile that
    // cannot be, or for the window system's repaint, clipped to its area.
    std::optional<QPainter> painter;
    QImage food;
    QImage poison;
    Look foodLook = kUnknown;
    Look poisonLook = kUnknown;
    for (int x = 0; x < quillbar::kBoardSize; ++x) {
        for (int y = 0; y < quillbar::kBoardSize; ++y) {
            const quillbar::CellKind kind =
                board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            Look& shown = shown_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (shown == static_cast<Look>(kind)) {
                // Most cells: a kind without a picture that shows already.
                // A picture's look also holds its version, from 1 on.
                continue;
            }
            const QImage* tile = nullptr;
            Look look = static_cast<Look>(kind);
            switch (kind) {
                case quillbar::CellKind::Empty:
                    tile = &silver_;
                    break;
                case quillbar::CellKind::SnakeOne:
                    tile = &green_;
                    break;
                case quillbar::CellKind::Food:
                    if (food.isNull()) {
                        food = pictures_.load("Rabbit.bmp");
                        foodLook = look | versionOf(food, lastFood_, foodVersion_) << kKindBits;
                    }
                    tile = &food;
                    look = foodLook;
                    break;
                case quillbar::CellKind::Poison:
                    if (poison.isNull()) {
                        poison = pictures_.load("Poison.bmp");
                        poisonLook = look | versionOf(poison, lastPoison_, poisonVersion_)
                                                << kKindBits;
                    }
                    tile = &poison;
                    look = poisonLook;
                    break;
                case quillbar::CellKind::Maze:
                    tile = &navy_;
                    break;
                case quillbar::CellKind::SnakeTwo:
                    tile = &olive_;
                    break;
            }
            const QRect cell(x * kCellSize, y * kCellSize, kCellSize, kCellSize);
            if (tile == nullptr || shown == look || (inSystemPaint_ && !clip_.intersects(cell))) {
                continue;
            }
            const bool crisp = roundedCrisp_ && (tile == &green_ || tile == &olive_);
            if (inSystemPaint_ || !copyTile(surface, cell.topLeft(), *tile, crisp)) {
                if (!painter) {
                    painter.emplace(&surface);
                    if (inSystemPaint_) {
                        painter->setClipRegion(clip_);
                    }
                }
                painter->drawImage(cell.topLeft(), *tile);
            }
            shown = look;
            painted += cell;
        }
    }
}

void BoardView::forgetLooks(const QRegion& region, Cells cells) {
    const QRegion outside =
        QRegion(0, 0, quillbar::kBoardSize * kCellSize, quillbar::kBoardSize * kCellSize) - region;
    for (int x = 0; x < quillbar::kBoardSize; ++x) {
        for (int y = 0; y < quillbar::kBoardSize; ++y) {
            const QRect cell(x * kCellSize, y * kCellSize, kCellSize, kCellSize);
            if (region.intersects(cell) && (cells == Cells::Touched || outside.intersects(cell))) {
                shown_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = kUnknown;
            }
        }
    }
}

void BoardView::paintEvent(QPaintEvent* event) {
    if (!showingOwnDrawing_ && !inSystemPaint_) {
        // The window system lost what we showed: clear to the window's black
        // and draw the board again, clipped to the damaged area.
        {
            QImage& surface = preparedSurface();
            QPainter clearer(&surface);
            clearer.setClipRegion(event->region());
            clearer.fillRect(surface.rect(), QColor(kBlack));
        }
        forgetLooks(event->region(), Cells::Touched);
        clip_ = event->region();
        inSystemPaint_ = true;
        if (paintHandler_) {
            paintHandler_();  // never throws: the handler reports its own errors
        }
        inSystemPaint_ = false;
        // A cell the area cut through shows its look only in part: the next
        // drawing paints it whole.
        forgetLooks(event->region(), Cells::CutThrough);
    }
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        painter.drawImage(rect.topLeft(), preparedSurface(), rect);
    }
}

}  // namespace quillbar

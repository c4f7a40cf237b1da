#include "boardview.h"

#include <QPaintEvent>
#include <QPainter>

#include <exception>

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

}  // namespace

BoardView::BoardView(QWidget* parent)
    : QWidget(parent),
      silver_(squareTile(kSilver)),
      navy_(squareTile(kNavy)),
      green_(roundedTile(kGreen)),
      olive_(roundedTile(kOlive)) {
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
    if (inSystemPaint_) {
        drawCells(board);  // paintEvent shows the result
        return;
    }
    // Whatever was drawn before a failing picture shows too.
    std::exception_ptr failure;
    try {
        drawCells(board);
    } catch (...) {
        failure = std::current_exception();
    }
    showingOwnDrawing_ = true;
    repaint();
    showingOwnDrawing_ = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void BoardView::drawCells(const quillbar::Board& board) {
    QPainter painter(&preparedSurface());
    if (inSystemPaint_) {
        painter.setClipRegion(clip_);
    }
    QImage food;
    QImage poison;
    for (int x = 0; x < quillbar::kBoardSize; ++x) {
        for (int y = 0; y < quillbar::kBoardSize; ++y) {
            const QPoint corner(x * kCellSize, y * kCellSize);
            switch (board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                case quillbar::CellEmpty:
                    painter.drawImage(corner, silver_);
                    break;
                case quillbar::CellSnakeOne:
                    painter.drawImage(corner, green_);
                    break;
                case quillbar::CellFood:
                    if (food.isNull()) {
                        food = quillbar::loadBoardPicture("Rabbit.bmp");
                    }
                    painter.drawImage(corner, food);
                    break;
                case quillbar::CellPoison:
                    if (poison.isNull()) {
                        poison = quillbar::loadBoardPicture("Poison.bmp");
                    }
                    painter.drawImage(corner, poison);
                    break;
                case quillbar::CellMaze:
                    painter.drawImage(corner, navy_);
                    break;
                case quillbar::CellSnakeTwo:
                    painter.drawImage(corner, olive_);
                    break;
                default:
                    break;  // any other value keeps what the cell showed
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
        clip_ = event->region();
        inSystemPaint_ = true;
        if (paintHandler_) {
            paintHandler_();  // never throws: the handler reports its own errors
        }
        inSystemPaint_ = false;
    }
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        painter.drawImage(rect.topLeft(), preparedSurface(), rect);
    }
}

}  // namespace quillbar

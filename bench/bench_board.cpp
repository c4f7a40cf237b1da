// Drawing the board: microseconds per drawing of all 625 cells, shown on an
// offscreen window, for an empty board, boards with picture cells and a board
// that a grown snake fills.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "boardview.h"

using namespace quillbar;

namespace {

quillbar::Board boardWithPictures(int pictures) {
    quillbar::Board board{};
    int placed = 0;
    for (auto& column : board) {
        for (auto& cell : column) {
            if (placed < pictures) {
                cell = placed % 2 == 0 ? quillbar::CellKind::Food : quillbar::CellKind::Poison;
                ++placed;
            } else {
                cell = placed++ % 3 == 0 ? quillbar::CellKind::SnakeOne : quillbar::CellKind::Empty;
            }
        }
    }
    return board;
}

// A snake of 624 segments, all but one cell of the board, as a long game
// ends.
quillbar::Board fullOfSnake() {
    quillbar::Board board{};
    for (auto& column : board) {
        column.fill(quillbar::CellKind::SnakeOne);
    }
    board[0][0] = quillbar::CellKind::Food;
    return board;
}

void drawFullOfSnake(benchmark::State& state) {
    BoardView view;
    view.resize(553, 569);
    view.show();
    const quillbar::Board board = fullOfSnake();
    for (auto _ : state) {
        view.drawBoard(board);
    }
    state.SetLabel("624 snake cells");
}
BENCHMARK(drawFullOfSnake)->Unit(benchmark::kMicrosecond);

void drawBoard(benchmark::State& state) {
    BoardView view;
    view.resize(553, 569);
    view.show();
    const quillbar::Board board = boardWithPictures(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        view.drawBoard(board);
    }
    state.SetLabel(std::to_string(state.range(0)) + " picture cells");
}
BENCHMARK(drawBoard)->Arg(0)->Arg(100)->Arg(625)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pictures are read from the working directory: give it two.
    QTemporaryDir media;
    QDir::setCurrent(media.path());
    QImage picture(22, 22, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QStringLiteral("Rabbit.bmp"), "BMP");
    picture.fill(Qt::blue);
    picture.save(QStringLiteral("Poison.bmp"), "BMP");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// What the end-to-end drivers lay on the game's board before the first step:
// the first snake upright in one column, and one thing in the cell ahead of
// its head, which the next step meets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game.h"

namespace quillbar {

// The first snake LENGTH segments long in COLUMN, its head in HEAD_ROW going
// up, and AHEAD in the cell above its head.
inline void laySnakeUpright(GameState& state, std::int32_t column, std::int32_t headRow,
                            std::int32_t length, CellKind ahead) {
    SnakeState& snake = state.snakeOne;
    snake.length = length;
    snake.headX = column;
    snake.headY = headRow;
    snake.direction = Direction::Up;
    snake.prevDirection = Direction::Up;
    const auto x = static_cast<std::size_t>(column);
    for (std::int32_t i = 0; i <= length; ++i) {
        const auto index = static_cast<std::size_t>(i);
        snake.bodyX[index] = column;
        snake.bodyY[index] = headRow + i;
        if (i < length) {
            state.board[x][static_cast<std::size_t>(headRow) + index] = CellKind::SnakeOne;
        }
    }
    snake.tailX = column;
    snake.tailY = headRow + length;
    state.board[x][static_cast<std::size_t>(headRow - 1)] = ahead;
}

}  // namespace quillbar

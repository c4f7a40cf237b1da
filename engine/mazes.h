// The five wall layouts that a game can be played on.
#pragma once

#include <cstdint>
#include <span>

namespace quillbar {

struct MazeCell {
    std::int8_t x;
    std::int8_t y;
};

inline constexpr int kMazeCount = 5;

// The wall cells of maze 1 (Box) to 5 (Spiral), in row order.
std::span<const MazeCell> mazeCells(int maze);

}  // namespace quillbar

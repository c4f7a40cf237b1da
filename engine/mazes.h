// The wall layouts that a game can be played on.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quillbar {

// Every choice over it is a switch without a default, so the compiler names
// each place a new maze must be handled.
enum class Maze {
    None,
    Box,
    Tunnel,
    Blockade,
    Twisted,
    Spiral,
};

// Every maze, in the order the game asks about them.
inline constexpr std::array kMazes = {Maze::None,     Maze::Box,     Maze::Tunnel,
                                      Maze::Blockade, Maze::Twisted, Maze::Spiral};

struct MazeCell {
    std::int8_t x;
    std::int8_t y;
};

// The wall cells of a maze, in row order; none for Maze::None.
std::span<const MazeCell> mazeCells(Maze maze);

}  // namespace quillbar

// The wall layouts that a game can be played on.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "choices.h"

namespace quillbar {

// A new maze needs its name below, its picture (mazes.cpp) and its radio
// button; the build names each place.
enum class Maze {
    None,
    Box,
    Tunnel,
    Blockade,
    Twisted,
    Spiral,
};

constexpr const char* nameOf(Maze maze) {
    switch (maze) {
        case Maze::None:
            return "None";
        case Maze::Box:
            return "Box";
        case Maze::Tunnel:
            return "Tunnel";
        case Maze::Blockade:
            return "Blockade";
        case Maze::Twisted:
            return "Twisted";
        case Maze::Spiral:
            return "Spiral";
    }
    return nullptr;
}

// Every maze, in the order the game asks about them.
inline constexpr auto kMazes = everyValue<Maze>([](Maze value) { return nameOf(value); });

struct MazeCell {
    std::int8_t x;
    std::int8_t y;
};

// The wall cells of a maze, in row order; none for Maze::None.
std::span<const MazeCell> mazeCells(Maze maze);

}  // namespace quillbar

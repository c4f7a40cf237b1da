// A game wired to the fakes, and helpers to lay out boards and snakes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "fakes.h"
#include "game.h"
#include "game_test_access.h"

namespace quillbar {

// Cells and headings by name in test messages.
inline std::ostream& operator<<(std::ostream& os, CellKind kind) {
    switch (kind) {
        case CellKind::Empty:
            return os << "Empty";
        case CellKind::SnakeOne:
            return os << "SnakeOne";
        case CellKind::Food:
            return os << "Food";
        case CellKind::Poison:
            return os << "Poison";
        case CellKind::Maze:
            return os << "Maze";
        case CellKind::SnakeTwo:
            return os << "SnakeTwo";
    }
    return os;
}

inline std::ostream& operator<<(std::ostream& os, Direction direction) {
    switch (direction) {
        case Direction::Up:
            return os << "Up";
        case Direction::Right:
            return os << "Right";
        case Direction::Down:
            return os << "Down";
        case Direction::Left:
            return os << "Left";
    }
    return os;
}

}  // namespace quillbar

namespace quillbar::testing {

// One occupied board cell.
struct CellAt {
    int x;
    int y;
    CellKind kind;
    friend bool operator==(const CellAt&, const CellAt&) = default;
    friend bool operator<(const CellAt& a, const CellAt& b) {
        return std::tie(a.x, a.y, a.kind) < std::tie(b.x, b.y, b.kind);
    }
    friend void PrintTo(const CellAt& cell, std::ostream* os) {
        *os << "(" << cell.x << "," << cell.y << ")=" << cell.kind;
    }
};

inline CellKind& at(Board& board, int x, int y) {
    return board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}
inline CellKind at(const Board& board, int x, int y) {
    return board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Every cell that is not empty, ordered by column, then row.
inline std::vector<CellAt> occupiedCells(const Board& board) {
    std::vector<CellAt> cells;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (at(board, x, y) != CellKind::Empty) {
                cells.push_back({x, y, at(board, x, y)});
            }
        }
    }
    return cells;
}

inline std::vector<CellAt> sorted(std::vector<CellAt> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

inline int countKind(const Board& board, CellKind kind) {
    int n = 0;
    for (const auto& column : board) {
        n += static_cast<int>(std::count(column.begin(), column.end(), kind));
    }
    return n;
}

inline int wrap(int coordinate) {
    return (coordinate % kBoardSize + kBoardSize) % kBoardSize;
}
inline int stepX(Direction direction) {
    return direction == Direction::Right ? 1 : direction == Direction::Left ? -1 : 0;
}
inline int stepY(Direction direction) {
    return direction == Direction::Down ? 1 : direction == Direction::Up ? -1 : 0;
}

// The calls of one whole game-over sequence: the timer goes off, the label
// blinks five times (on, off, on), messages are handled after every change,
// the screen holds still for two seconds, the best-score checks make
// `bestScoreCalls`, and the windows are told that the sequence has ended.
inline std::vector<std::string> gameOverCalls(const std::string& label,
                                              const std::vector<std::string>& bestScoreCalls = {}) {
    std::vector<std::string> calls{"timer off"};
    for (int pass = 0; pass < 5; ++pass) {
        for (const char* visibility : {" on", " off", " on"}) {
            calls.insert(calls.end(), {"wait 50", "label " + label + visibility, "messages"});
        }
    }
    calls.emplace_back("wait 2000");
    calls.insert(calls.end(), bestScoreCalls.begin(), bestScoreCalls.end());
    calls.emplace_back("game over ends");
    return calls;
}

inline std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Whose move a case is about: a human snake (moved by a whole step) or one
// of the two computers (moved by its own part).
enum class Mover { PlayerOne, PlayerTwo, Strong, Weak };

inline const char* nameOf(Mover mover) {
    switch (mover) {
        case Mover::PlayerOne:
            return "PlayerOne";
        case Mover::PlayerTwo:
            return "PlayerTwo";
        case Mover::Strong:
            return "Strong";
        case Mover::Weak:
            return "Weak";
    }
    return "?";
}

inline void PrintTo(Mover mover, std::ostream* os) {
    *os << nameOf(mover);
}

class EngineTest : public ::testing::Test {
  protected:
    FakePresentation screen;
    ScriptedRandom random;
    Game game{screen, random};
    // The game's insides, for laying out boards and running single routines.
    GameTestAccess inner{game};
    GameState& s = inner.state();

    // Lays a snake of `length` segments whose head is at (headX, headY) and
    // whose last move was `heading`: the body trails behind the head, the
    // board holds `kind` on every segment, and the tail names the cell the
    // last segment has just left (which is empty), as in the middle of a game.
    void laySnake(SnakeState& snake, CellKind kind, int headX, int headY, int length,
                  Direction heading) {
        snake.headX = headX;
        snake.headY = headY;
        snake.length = length;
        snake.direction = heading;
        snake.prevDirection = heading;
        for (int i = 0; i <= length; ++i) {
            const int x = wrap(headX - i * stepX(heading));
            const int y = wrap(headY - i * stepY(heading));
            snake.bodyX[static_cast<std::size_t>(i)] = x;
            snake.bodyY[static_cast<std::size_t>(i)] = y;
            if (i < length) {
                at(s.board, x, y) = kind;
            } else {
                snake.tailX = x;
                snake.tailY = y;
            }
        }
    }

    CellKind& cell(int x, int y) { return at(s.board, x, y); }

    // Runs the move of `mover`: a whole step for the human snakes (the mode
    // decides whether the second one moves), the computer's part otherwise.
    void runMove(Mover mover) {
        switch (mover) {
            case Mover::PlayerOne:
            case Mover::PlayerTwo:
                game.gameStep();
                break;
            case Mover::Strong:
                inner.moveComputer(Computer::Strong);
                break;
            case Mover::Weak:
                inner.moveComputer(Computer::Weak);
                break;
        }
    }
};

}  // namespace quillbar::testing

// The tests' one way into the game's insides: its whole state, to lay out a
// board as a case needs it, and the single routines a step is made of, to run
// one on its own. Engine, window and end-to-end tests use it; the program
// never does.
#pragma once

#include <cstdint>

#include "game.h"

namespace quillbar {

class GameTestAccess {
  public:
    explicit GameTestAccess(Game& game) : game_(game) {}

    GameState& state() const { return game_.state_; }

    std::int32_t randomInt(std::int32_t n) const { return game_.randomInt(n); }
    void clearBoard() const { game_.clearBoard(); }
    void placeFood() const { game_.placeFood(); }
    void placePoison() const { game_.placePoison(); }
    void initSnakeOne() const { game_.initSnakeOne(); }
    void initSnakeTwo() const { game_.initSnakeTwo(); }
    void buildMazes() const { game_.buildMazes(); }
    void gameOverOne() const { game_.gameOverOne(); }
    void gameOverTwo() const { game_.gameOverTwo(); }
    void gameOverComputer() const { game_.gameOverComputer(); }
    void moveComputer(Computer computer) const { game_.moveComputer(computer); }

  private:
    Game& game_;
};

}  // namespace quillbar

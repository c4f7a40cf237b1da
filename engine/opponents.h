// Who plays against the first snake, and how the computer steers.
#pragma once

#include <optional>

#include "choices.h"

namespace quillbar {

// How the computer steers the second snake.
enum class Computer {
    Strong,  // towards the food
    Weak,    // up or right at random
};

constexpr const char* nameOf(Computer computer) {
    switch (computer) {
        case Computer::Strong:
            return "Strong";
        case Computer::Weak:
            return "Weak";
    }
    return nullptr;
}

// Every computer.
inline constexpr auto kComputers =
    everyValue<Computer>([](Computer value) { return nameOf(value); });

enum class Opponent {
    None,            // one player alone
    SecondPlayer,    // two players: the second snake steered by hand
    StrongComputer,  // the strong computer steers the second snake
    WeakComputer,    // the weak computer steers the second snake
};

// Who steers the second snake.
enum class Steerer {
    Nobody,    // there is no second snake
    Hand,      // the second player, by keys, buttons or a controller
    Computer,  // the computer named beside it
};

struct OpponentInfo {
    const char* name;
    Steerer steerer;
    Computer computer;  // when the computer steers
};

constexpr std::optional<OpponentInfo> infoOf(Opponent opponent) {
    switch (opponent) {
        case Opponent::None:
            return OpponentInfo{"OnePlayer", Steerer::Nobody, Computer::Strong};
        case Opponent::SecondPlayer:
            return OpponentInfo{"TwoPlayers", Steerer::Hand, Computer::Strong};
        case Opponent::StrongComputer:
            return OpponentInfo{"StrongComputer", Steerer::Computer, Computer::Strong};
        case Opponent::WeakComputer:
            return OpponentInfo{"WeakComputer", Steerer::Computer, Computer::Weak};
    }
    return std::nullopt;
}

// Every opponent, in the order the game asks about them.
inline constexpr auto kOpponents =
    everyValue<Opponent>([](Opponent value) { return infoOf(value); });

constexpr const char* nameOf(Opponent opponent) {
    return infoOf(opponent)->name;
}

// Whether the opponent plays with the second snake.
constexpr bool hasSecondSnake(Opponent opponent) {
    return infoOf(opponent)->steerer != Steerer::Nobody;
}

}  // namespace quillbar

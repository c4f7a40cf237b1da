// Every value of one of the game's choices (a maze, an opponent, a computer,
// a sound), listed from the one function that says what each value is.
//
// That function is a switch over the values with no default, and the build
// makes a value missing from a switch an error (-Werror=switch): a new value
// does not build until it is described, and once it is described it is in
// the list. The values run from 0 up without gaps, as an enum's do.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace quillbar {

// The values of Choice in order: Choice(0), Choice(1), ... for as long as
// `describe` knows the value (gives a true result: a pointer or an
// optional). `describe` is a lambda without captures.
template <typename Choice, typename Describe>
consteval auto everyValue(Describe /*describe*/) {
    using Raw = std::underlying_type_t<Choice>;
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        while (Describe{}(static_cast<Choice>(static_cast<Raw>(n)))) {
            ++n;
        }
        return n;
    }();
    std::array<Choice, count> values{};
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = static_cast<Choice>(static_cast<Raw>(i));
    }
    return values;
}

// A value's place in its list.
template <typename Choice>
constexpr std::size_t indexOf(Choice choice) {
    return static_cast<std::size_t>(choice);
}

}  // namespace quillbar

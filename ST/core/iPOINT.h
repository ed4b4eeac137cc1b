#pragma once

namespace JST {

// Integer 2-D point; the default constructor leaves it unset on purpose.
struct iPOINT {
    int x;
    int y;
    iPOINT() = default;
    constexpr iPOINT(int px, int py) : x(px), y(py) {}
    constexpr bool operator==(const iPOINT&) const = default;
};

} // namespace JST

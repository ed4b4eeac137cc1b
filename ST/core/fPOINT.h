#pragma once

namespace JST {

// Float 2-D point; the default constructor leaves it unset on purpose.
struct fPOINT {
    float x;
    float y;
    fPOINT() = default;
    constexpr fPOINT(float px, float py) : x(px), y(py) {}
    fPOINT& operator=(float both)
    {
        x = y = both;
        return *this;
    }
    fPOINT& operator/=(float d)
    {
        x /= d;
        y /= d;
        return *this;
    }
    fPOINT operator/(float d) const { return {x / d, y / d}; }
    fPOINT& operator-=(const fPOINT& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    fPOINT operator-(const fPOINT& o) const { return {x - o.x, y - o.y}; }
};

} // namespace JST

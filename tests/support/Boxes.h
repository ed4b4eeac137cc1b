#pragma once
// A drawn rectangle in screen pixels, for checks of what overlaps or fits.
#include <ostream>

struct BOX {
    float left, top, right, bottom;
    bool Overlaps(const BOX& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Inside(const BOX& o) const { return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom; }
};

inline std::ostream& operator<<(std::ostream& out, const BOX& b)
{
    return out << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

#pragma once

namespace JST {

// A scene object: its owner polls Update once a frame, then calls Render.
class ST {
public:
    virtual ~ST() = default;
    virtual int Update(int, float) = 0;
    virtual int Render(int) = 0;
};

} // namespace JST

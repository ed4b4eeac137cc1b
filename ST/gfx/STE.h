#pragma once
#include "ST/core/fPOINT.h"

namespace JST {

// A short-lived effect; its owner drops it once Update asks for that.
class STE {
public:
    fPOINT pos{0.0f, 0.0f};

    virtual ~STE() = default;
    virtual int Update() { return 0; }
    virtual void Render() {}
};

} // namespace JST

#pragma once
// Part of a scene that is drawn into a layer only when it changes and shown
// from the layer otherwise. The owner describes what the part shows with a
// fingerprint; while it is animated the part is drawn directly.
#include <cstdint>
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/QALGFX.h"
#include "ST/gfx/RENDER_LAYER.h"

namespace QAL {

class CACHED_LAYER {
public:
    RENDER_LAYER layer;
    uint64_t look = 0;  // fingerprint of what the layer holds; 0 = nothing

    // Draws the part through the layer, or directly while it is animated
    // or the device cannot draw into a texture. Only the part's bounds (in
    // the coordinates the part is drawn in, from the screen's top-left
    // corner) are shown from the layer.
    template <typename Draw>
    void Show(QALGFX& gfx, bool animated, uint64_t now, Draw draw, int right = 1 << 30, int bottom = 1 << 30)
    {
        if (animated || !layer.Fit(gfx)) {
            look = 0;
            draw();
            return;
        }
        // A layer made anew holds nothing yet.
        if (layer.generation != generation) {
            generation = layer.generation;
            look = 0;
        }
        if (now != look && gfx.BeginLayer(layer.fbo)) {
            draw();
            gfx.EndLayer();
            look = now;
        }
        Compose(gfx, static_cast<float>(right), static_cast<float>(bottom));
    }

private:
    std::unique_ptr<JSPRITE> sprite;
    int generation = 0;

    void Compose(QALGFX& gfx, float right, float bottom);
};

// FNV-1a over the bytes of the values given, for fingerprints.
class LOOK_HASH {
public:
    uint64_t value = 14695981039346656037ull;

    template <typename T>
    void Add(const T& v)
    {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof v; ++i)
            value = (value ^ b[i]) * 1099511628211ull;
    }
};

} // namespace QAL

#pragma once
// The set-up screen's cut preview, worked out off the frame thread: while a
// player drags the piece-count slider, each new grid (the cut's geometry and
// its lines over the picture) is built by a worker and handed to the frame
// when done, so a dense grid never holds a frame up. Only the newest wish
// is kept while a build runs.
#include <cstdint>
#include <future>
#include <optional>
#include <vector>

#include "GAME/puzzle/CUT_LAYOUT.h"
#include "ST/core/iPOINT.h"

namespace GAME {

class GRID_PREVIEW {
public:
    struct RESULT {
        CUT_LAYOUT layout;
        std::vector<uint32_t> texels;  // the grid texture's, row after row
        int count = 0;
        float distortion = 0.0f;
    };

    GRID_PREVIEW() = default;
    GRID_PREVIEW(const GRID_PREVIEW&) = delete;
    GRID_PREVIEW& operator=(const GRID_PREVIEW&) = delete;
    // Waits for a build still running.
    ~GRID_PREVIEW();

    // A grid for a picture of this size (texels) with these options.
    void Request(JST::iPOINT size, int count, float distortion, uint32_t color);
    // The newest build finished since the last call, if any; starts the
    // one wished for meanwhile.
    std::optional<RESULT> Take();
    bool Busy() const { return running.valid(); }

    // What a build does, on any thread: the cut's lines on a clear texture,
    // widened by a half-transparent texel on each side.
    static RESULT Build(JST::iPOINT size, int count, float distortion, uint32_t color);
    // The cut's inner edges drawn into texels of the picture's size.
    static void DrawEdges(const CUT_LAYOUT& layout, uint32_t* texels, JST::iPOINT size, uint32_t color, int density);
    // Every texel next to one of the key colour turns half-transparent white.
    static void Widen(uint32_t* texels, JST::iPOINT size, uint32_t key);

private:
    struct WISH {
        JST::iPOINT size;
        int count;
        float distortion;
        uint32_t color;
    };
    std::future<RESULT> running;
    std::optional<WISH> queued;

    void Start(const WISH& w);
};

} // namespace GAME

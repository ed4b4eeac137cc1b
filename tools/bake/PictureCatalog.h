#pragma once
// The picture book: which pictures each group holds, where they come from,
// how they are framed and how they are offered to the player.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/PictureImage.h"

namespace BAKE {

// Baked sizes. All fit the play field at 1024x768 below the set-up panel
// (at most 479 high), and each reduces exactly to its 256-pixel thumbnail.
struct PictureShape {
    int w, h;
};
inline constexpr PictureShape kShape4x3{636, 477};
inline constexpr PictureShape kShape16x9{848, 477};
inline constexpr PictureShape kShape16x10{752, 470};
inline constexpr PictureShape kShape3x4{357, 476};

// A photograph from a Debian package, cropped to the picture's shape.
struct PhotoSource {
    std::string path;
    std::string package;
    std::string author;
    std::string licence;
    double cx = 0.5, cy = 0.5; // crop centre, fractions of the source
    double zoom = 1.0;         // 1: the largest crop of the shape; 2: half as wide
};

using PatternPainter = RgbImage (*)(int w, int h, uint32_t seed);

struct PictureSpec {
    std::string name; // pack entry of the picture without ".jpg"
    PictureShape shape{};
    int shortSide = 0; // pieces along the shorter side; 0 lets the game choose
    bool rotation = false;
    PhotoSource photo;               // used when painter is null
    PatternPainter painter = nullptr;
    uint32_t seed = 0;
};

struct PictureGroup {
    std::string theme;
    std::vector<PictureSpec> pictures;
};

std::vector<PictureGroup> PictureBook();

} // namespace BAKE

#pragma once
// Enumerations shared across the engine and the game.

namespace QAL::JENUM {

enum GAMESTATE { GAMESTATE_ACTIVE = 0, GAMESTATE_INACTIVE = 1 };

// A logical resolution named by its pixel count; 0 means the desktop's.
enum SCREEN_RES {
    SCREEN_RES_DESKTOP = 0,
    SCREEN_RES_1024x768 = 786432,
    SCREEN_RES_1440x900 = 1296000,
    SCREEN_RES_1920x1080 = 2073600,
};

enum BLEND_MODE {
    BLEND_SOLID = 0,
    BLEND_ALPHA = 1,
    BLEND_ADD = 2,
    BLEND_ADD_COLOR = 3,
    BLEND_POINT_ALPHA = 4,
    BLEND_POINT_ADD = 5,
};

} // namespace QAL::JENUM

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
    // A layer drawn earlier (colours already weighted by their alpha) over the scene.
    BLEND_LAYER = 6,
};

// Where a sprite's hot spot sits; also text alignment. Fixed to int, so that
// an unknown number is a value the switches ignore rather than undefined.
enum HOT_SPOT : int {
    HOT_CENTER = 0,
    HOT_LEFT_TOP = 1,
    HOT_RIGHT_TOP = 2,
    HOT_LEFT_BOTTOM = 3,
    HOT_RIGHT_BOTTOM = 4,
    HOT_CENTER_TOP = 5,
    HOT_LEFT_CENTER = 7,
    HOT_RIGHT_CENTER = 8,
};

// Which size a sprite reports: its image's (1) or its texture's.
enum POWER_OF_TWO { POWER_OF_TWO_TEXTURE = 0, POWER_OF_TWO_IMAGE = 1 };

// The virtual-key numbers the game reads keys by (ST_INPUT::Key).
enum VIRTUAL_KEY {
    KEY_BACKSPACE = 8,
    KEY_ENTER = 13,
    KEY_CONTROL = 0x11,
    KEY_ESCAPE = 27,
    KEY_LEFT = 37,
    KEY_RIGHT = 39,
    KEY_DELETE = 46,
    KEY_Q = 0x51,
};

} // namespace QAL::JENUM

#pragma once
// Where each trophy family's pictures and texts come from: the image of a
// level in the trophy pack, the panel's long hint and the complete
// window's short one.
#include <string>

namespace GAME {

class TROPHY_ART {
public:
    // The family's path text, the level in decimal and the extension; the
    // lord trophy has a single image whatever the level.
    static std::string Image(int family, int level);
    // Texts of the string table, never null.
    static const char* PanelHint(int family);
    static const char* WindowHint(int family);
};

} // namespace GAME

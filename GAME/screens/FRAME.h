#pragma once
// One thumbnail of the picture book (or of the saves page): a button that
// knows its picture, how it is cut and how its label reads. Its sprite is
// the thumbnail, its angle the photo's tilt.
#include <memory>
#include <string>

#include "GAME/screens/FRAME_INFO.h"
#include "ST/widgets/JBUTTON.h"

class FRAME : public JBUTTON {
public:
    std::string picturePath;  // the full picture in the picture pack (or a save's picture)
    std::string thumbPath;    // the thumbnail in the thumbnail pack
    std::string savePath;     // saves only
    int shortSide = 0;        // pieces along the picture's shorter side, as the engine is given them
    bool rotation = false;    // pieces may be turned
    std::unique_ptr<FRAME_INFO> info;
    bool collected = false;   // the player has finished this picture; the controller sets it

    // A picture of the list: amount is the total wished for, 0 for a
    // random 3 to 12 pieces along the short side. The thumbnail comes from
    // the selected pack.
    FRAME(const char* thumbnail, int amount, bool rotation);
    // A saved puzzle, cut shortSide pieces along its short side.
    FRAME(const char* thumbnail, bool rotation, int shortSide);
    ~FRAME() override;

    // The total count for so many pieces along the short side, for the
    // thumbnail's shape.
    int GetCountFromMin(int shortSide) const;
    // The pieces along the short side that come nearest to total pieces.
    int GetMinFromCount(int total) const;
    // The label; selected makes no difference.
    void RenderHint(bool selected);

private:
    void Prepare(const char* thumbnail, bool rotation);
    // Thumbnail side lengths, longer and shorter, never below 1.
    float LongSide() const;
    float ShortSide() const;
};

#pragma once
// A resizable panel from nine images: corners at their own size, edges and
// centre repeating their image. The whole panel is centred on its position.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/STO.h"

namespace GAME {

class JTILE_MAP_9 : public JST::STO {
public:
    enum SLICE { TL, T, TR, L, C, R, BL, B, BR, SLICES };
    std::unique_ptr<JSPRITE> slice[SLICES];
    int color = static_cast<int>(0xFFFFFFFFu);  // ARGB, as SetColor last gave it

    JTILE_MAP_9(const char* tl, const char* t, const char* tr, const char* l, const char* c, const char* r,
                const char* bl, const char* b, const char* br);

    void SetPos(int x, int y);
    // Never smaller than the top-left and bottom-right corners together.
    void SetSizePix(int w, int h);
    // Grows the panel by dw x dh, never below its corners.
    void ResizePix(int dw, int dh);
    // Fits edges and centre into the outer box; the top-left corner must already be in place.
    void Resize(int left, int top, int right, int bottom);
    int Render(int) override;
    void SetColor(int c);
    // Stops drawing a slice (11 top-left … 33 bottom-right); it still takes its room.
    void DisableSprite(int code);

private:
    float W(SLICE s) const { return slice[s]->quad.v[3].x; }
    float H(SLICE s) const { return slice[s]->quad.v[1].y; }
    JST::fPOINT& P(SLICE s) { return slice[s]->pos; }
    void Place(SLICE s, float x, float y);
    void Edge(SLICE s, int w, int h, float x, float y);
};

} // namespace GAME

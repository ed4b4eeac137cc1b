#pragma once
// Software drawing straight into texel memory: the cut grid's curves and
// lines, copying one piece out of the picture, brightening for the bevel,
// hit testing against a piece outline, filling a texture.
//
// Texel buffers hold 0xAARRGGBB words, rows packed at the buffer's width;
// their size comes as a point (x = width, y = height). Functions taking a
// texture handle lock it themselves. Nothing is ever written outside a
// buffer, whatever the coordinates.
#include <cstdint>
#include <vector>

#include "GAME/puzzle/QALCUTVECTOR.h"
#include "ST/core/iPOINT.h"

namespace GAME::GAMETOOLS {

// Quadratic Bézier at t, coordinates truncated.
JST::iPOINT Bezier3(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, double t);
// The same between the midpoints of p0-p1 and p1-p2 with p1 as control:
// chained over a point list it runs smoothly through the midpoints.
JST::iPOINT Bezier3ex(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, double t);

// The curves as 100 joined lines, whatever their length.
void DrawBezier3(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, JST::iPOINT size, uint32_t* texels,
                 unsigned long color);
void DrawBezier3ex(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, JST::iPOINT size, uint32_t* texels,
                   unsigned long color);
// One cut edge from start through seven control points to end. The tab in
// the middle is dotted, and only onto texels that are not zero; a higher
// density (the piece count) means fewer dots.
void DrawBezier7(JST::iPOINT start, JST::iPOINT end, const JST::iPOINT* points, JST::iPOINT size,
                 uint32_t* texels, unsigned long color, int density);
// Single-texel line from (x0, y0) towards (x1, y1); the end texel itself is
// left to whatever line starts there.
void DrawLineInTex(int x0, int y0, int x1, int y1, JST::iPOINT size, uint32_t* texels, unsigned long color);

void PillAll(unsigned long color, unsigned long texture);
// A smaller copy: every texel of dst is the average of the source texels it
// covers (each channel, alpha included). Both buffers are whole.
void Shrink(const uint32_t* src, JST::iPOINT srcSize, uint32_t* dst, JST::iPOINT dstSize);

// Moves the piece around the seed out of the picture copy into the piece
// texture; see CopyPiece in the .cpp for the rules.
void CopyPiece(int seedX, int seedY, unsigned long picture, unsigned long piece, unsigned long grid,
               JST::iPOINT pieceSize, int cellX, int cellY);

// The locked textures of one CopyPiece and where the piece lies in the picture.
struct PIECE_FILL {
    uint32_t* picture;       // A: alpha 0 once a texel belongs to a piece
    const uint32_t* grid;    // C: same size as A, alpha 0 on cut lines
    JST::iPOINT pictureSize;
    uint32_t* piece;         // B
    int pieceW;              // B's texture size
    int offsetX, offsetY;    // B = A + offset
    int fillRight, fillBottom;  // only texels left of and above these are taken
    int left, top, right, bottom;  // A's texels that lie in both A and B
};
using FRONTIER = std::vector<JST::iPOINT>;

// Visits the texel (x, y) of the picture; a newly taken texel joins next.
void CopyPieceNearPix(const PIECE_FILL& fill, int x, int y, FRONTIER& next);
// Visits the four neighbours of every frontier point into a fresh next.
void CopyPieceOneStep(const PIECE_FILL& fill, const FRONTIER& current, FRONTIER& next);

// Adds amount to red, green and blue (clamped) of a texel that is not
// fully transparent.
void DrawPointInTex(int x, int y, uint32_t* texels, JST::iPOINT size, int amount);

void IpointToCutVector(const JST::iPOINT* points, QAL::QALCUTVECTOR* outline, int count);
// Even-odd test of the point, taken relative to the origin, against the outline.
bool InsideObj(const QAL::QALCUTVECTOR* outline, float originX, float originY, float x, float y);

int MaxInt(int a, int b);
int MinInt(int a, int b);

} // namespace GAME::GAMETOOLS

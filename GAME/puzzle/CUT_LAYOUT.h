#pragma once
// The geometry of a cut: the grid for a picture size and piece count, the
// jittered lattice of its corners, the tab of every inner edge and the
// outline of every piece. The same arguments always give the same layout:
// the lattice and the tabs take their chance from stateless hashes of the
// point's and the edge's number.
#include <array>
#include <cstddef>
#include <vector>

#include "ST/core/iPOINT.h"

namespace GAME {

class CUT_LAYOUT {
public:
    static constexpr int OUTLINE_POINTS = 24;
    static constexpr int EAR_POINTS = 7;
    using EAR = std::array<JST::iPOINT, EAR_POINTS>;

    int width = 0;   // the picture, texels
    int height = 0;
    int columns = 0;
    int rows = 0;
    int cellW = 0;
    int cellH = 0;
    int pieceW = 0;  // room for a piece with its tabs, less the extra texel
    int pieceH = 0;
    std::vector<JST::iPOINT> lattice;   // (columns + 1) x (rows + 1), row by row
    std::vector<EAR> vertical;          // lattice column k = 1..columns-1, segment l-1..l
    std::vector<EAR> horizontal;        // lattice row k = 1..rows-1, segment l-1..l
    std::vector<JST::iPOINT> outlines;  // OUTLINE_POINTS per piece, by place

    // Empty for a picture without texels.
    static CUT_LAYOUT Make(int w, int h, int count, float distortion);
    static void GridSize(int w, int h, int count, int& cols, int& rws, int& cw, int& ch);
    static void InitPuzzleEar(JST::iPOINT* ear);
    static void ChangeCoordFromVector(int x0, int y0, int x1, int y1, JST::iPOINT* ear, bool flip);

    JST::iPOINT At(int k, int j) const { return lattice[static_cast<std::size_t>(j) * (columns + 1) + k]; }
    const EAR& Vertical(int k, int l) const { return vertical[static_cast<std::size_t>(k - 1) * rows + (l - 1)]; }
    const EAR& Horizontal(int k, int l) const
    {
        return horizontal[static_cast<std::size_t>(k - 1) * columns + (l - 1)];
    }
    // Relative to the centre of the cell; null outside the grid.
    const JST::iPOINT* Outline(int column, int row) const;
    // Where the piece's flood fill starts, between the necks of its side tabs.
    JST::iPOINT Seed(int column, int row) const;
    JST::iPOINT CellCentre(int column, int row) const { return {column * cellW + cellW / 2, row * cellH + cellH / 2}; }
    bool Border(int column, int row) const;
    int Pieces() const { return columns * rows; }
    bool operator==(const CUT_LAYOUT&) const = default;

private:
    void MakeLattice(float d);
    void MapEdges();
    void MakeOutline(int c, int r, JST::iPOINT* out) const;
};

} // namespace GAME

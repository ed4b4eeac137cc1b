#pragma once
// The board's pieces, owned: by place, in drawing order (front = topmost)
// and around the border. A copy holds plain copies of the pieces, in the
// same orders.
#include <deque>
#include <memory>
#include <vector>

#include "GAME/puzzle/BOARD_PIECE.h"

namespace GAME {

class PIECE_SET {
public:
    std::vector<BOARD_PIECE*> pieces;      // by place
    std::deque<BOARD_PIECE*> order;        // drawing order, front = topmost
    std::vector<BOARD_PIECE*> borderRing;  // clockwise from the top-left corner

    PIECE_SET() = default;
    PIECE_SET(const PIECE_SET& other);
    PIECE_SET& operator=(const PIECE_SET& other);
    PIECE_SET(PIECE_SET&&) = default;
    PIECE_SET& operator=(PIECE_SET&&) = default;
    ~PIECE_SET() = default;

    void Clear();
    // Appends the piece of the next place, at the back of the drawing order.
    void Add(std::unique_ptr<BOARD_PIECE> piece);
    // Position in the drawing order, -1 if it is not there.
    int IndexOf(const BOARD_PIECE* piece) const;
    void ToFront(int index);
    // Drawing order as places, front first, and back again.
    std::vector<int> OrderPlaces() const;
    void SetOrderPlaces(const std::vector<int>& places);

private:
    std::vector<std::unique_ptr<BOARD_PIECE>> owned;

    int PlaceOf(const BOARD_PIECE* piece) const;
};

} // namespace GAME

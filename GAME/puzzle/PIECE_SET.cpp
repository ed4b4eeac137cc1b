#include "GAME/puzzle/PIECE_SET.h"

#include <algorithm>
#include <utility>

namespace GAME {

PIECE_SET::PIECE_SET(const PIECE_SET& other)
{
    *this = other;
}

PIECE_SET& PIECE_SET::operator=(const PIECE_SET& other)
{
    if (this == &other)
        return *this;
    PIECE_SET copy;
    for (const BOARD_PIECE* p : other.pieces) {
        auto piece = std::make_unique<BOARD_PIECE>(*p);
        copy.pieces.push_back(piece.get());
        copy.owned.push_back(std::move(piece));
    }
    copy.SetOrderPlaces(other.OrderPlaces());
    for (const BOARD_PIECE* p : other.borderRing)
        copy.borderRing.push_back(copy.pieces[static_cast<size_t>(other.PlaceOf(p))]);
    return *this = std::move(copy);
}

void PIECE_SET::Clear()
{
    pieces.clear();
    order.clear();
    borderRing.clear();
    owned.clear();
}

void PIECE_SET::Add(std::unique_ptr<BOARD_PIECE> piece)
{
    pieces.push_back(piece.get());
    order.push_back(piece.get());
    owned.push_back(std::move(piece));
}

int PIECE_SET::IndexOf(const BOARD_PIECE* piece) const
{
    const auto it = std::find(order.begin(), order.end(), piece);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

int PIECE_SET::PlaceOf(const BOARD_PIECE* piece) const
{
    const auto it = std::find(pieces.begin(), pieces.end(), piece);
    return it == pieces.end() ? -1 : static_cast<int>(it - pieces.begin());
}

void PIECE_SET::ToFront(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return;
    BOARD_PIECE* p = order[static_cast<size_t>(index)];
    order.erase(order.begin() + index);
    order.push_front(p);
}

std::vector<int> PIECE_SET::OrderPlaces() const
{
    std::vector<int> places;
    places.reserve(order.size());
    for (const BOARD_PIECE* p : order)
        places.push_back(PlaceOf(p));
    return places;
}

// Places out of range are left out.
void PIECE_SET::SetOrderPlaces(const std::vector<int>& places)
{
    order.clear();
    for (int place : places)
        if (place >= 0 && place < static_cast<int>(pieces.size()))
            order.push_back(pieces[static_cast<size_t>(place)]);
}

} // namespace GAME

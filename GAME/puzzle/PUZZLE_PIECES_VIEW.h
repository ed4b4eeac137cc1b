#pragma once
// The board's pieces seen as the engine's drawn pieces: a read-only view of
// one of the board's lists whose elements are PUZZLE_PIECES. Valid only for
// a board whose every piece the engine made.
#include <cstddef>
#include <iterator>

#include "GAME/puzzle/PUZZLE_PIECES.h"

namespace GAME {

template <typename LIST>
class PUZZLE_PIECES_VIEW {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = PUZZLE_PIECES*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = PUZZLE_PIECES*;

        iterator() = default;
        explicit iterator(typename LIST::const_iterator at) : it(at) {}
        PUZZLE_PIECES* operator*() const { return static_cast<PUZZLE_PIECES*>(*it); }
        PUZZLE_PIECES* operator[](difference_type n) const { return static_cast<PUZZLE_PIECES*>(it[n]); }
        iterator& operator++() { ++it; return *this; }
        iterator operator++(int) { iterator was = *this; ++it; return was; }
        iterator& operator--() { --it; return *this; }
        iterator operator--(int) { iterator was = *this; --it; return was; }
        iterator& operator+=(difference_type n) { it += n; return *this; }
        iterator& operator-=(difference_type n) { it -= n; return *this; }
        iterator operator+(difference_type n) const { return iterator(it + n); }
        friend iterator operator+(difference_type n, const iterator& i) { return i + n; }
        iterator operator-(difference_type n) const { return iterator(it - n); }
        difference_type operator-(const iterator& other) const { return it - other.it; }
        bool operator==(const iterator& other) const { return it == other.it; }
        bool operator<(const iterator& other) const { return it < other.it; }
        bool operator>(const iterator& other) const { return it > other.it; }
        bool operator<=(const iterator& other) const { return it <= other.it; }
        bool operator>=(const iterator& other) const { return it >= other.it; }

    private:
        typename LIST::const_iterator it{};
    };

    explicit PUZZLE_PIECES_VIEW(const LIST& list) : list(list) {}

    iterator begin() const { return iterator(list.begin()); }
    iterator end() const { return iterator(list.end()); }
    std::reverse_iterator<iterator> rbegin() const { return std::reverse_iterator<iterator>(end()); }
    std::reverse_iterator<iterator> rend() const { return std::reverse_iterator<iterator>(begin()); }
    std::size_t size() const { return list.size(); }
    bool empty() const { return list.empty(); }
    PUZZLE_PIECES* operator[](std::size_t i) const { return static_cast<PUZZLE_PIECES*>(list[i]); }
    PUZZLE_PIECES* front() const { return static_cast<PUZZLE_PIECES*>(list.front()); }
    PUZZLE_PIECES* back() const { return static_cast<PUZZLE_PIECES*>(list.back()); }

private:
    const LIST& list;
};

} // namespace GAME

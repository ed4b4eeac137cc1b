#pragma once
// The outline of a piece: a polygon as a singly linked list of points.
// New points go in at the head, so the list runs backwards from the order
// in which they were added.

namespace QAL {

class QALCUTVECTOR {
public:
    struct NODE {
        int index;
        float x;
        float y;
        NODE* next;
    };

    NODE* head = nullptr;

    QALCUTVECTOR() = default;
    QALCUTVECTOR(const QALCUTVECTOR&) = delete;
    QALCUTVECTOR& operator=(const QALCUTVECTOR&) = delete;
    ~QALCUTVECTOR();

    void Add(int index, float x, float y);
    void Clear();
    int Count() const;
    // Whether (x, y) lies inside the outline placed at the origin given.
    bool Inside(float originX, float originY, float x, float y) const;
};

} // namespace QAL

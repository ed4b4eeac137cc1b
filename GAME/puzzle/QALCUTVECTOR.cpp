#include "GAME/puzzle/QALCUTVECTOR.h"

namespace QAL {

QALCUTVECTOR::~QALCUTVECTOR()
{
    Clear();
}

void QALCUTVECTOR::Add(int index, float x, float y)
{
    head = new NODE{index, x, y, head};
}

void QALCUTVECTOR::Clear()
{
    while (head != nullptr) {
        NODE* next = head->next;
        delete head;
        head = next;
    }
}

int QALCUTVECTOR::Count() const
{
    int n = 0;
    for (const NODE* p = head; p != nullptr; p = p->next)
        ++n;
    return n;
}

bool QALCUTVECTOR::Inside(float originX, float originY, float x, float y) const
{
    if (head == nullptr)
        return false;
    const long long px = static_cast<int>(x - originX);
    const long long py = static_cast<int>(y - originY);
    const NODE* j = head;
    while (j->next != nullptr)
        j = j->next;
    bool inside = false;
    for (const NODE* i = head; i != nullptr; j = i, i = i->next) {
        const long long xi = static_cast<int>(i->x), yi = static_cast<int>(i->y);
        const long long xj = static_cast<int>(j->x), yj = static_cast<int>(j->y);
        if ((yi < py) != (yj < py) && xi + (xj - xi) * (py - yi) / (yj - yi) < px)
            inside = !inside;
    }
    return inside;
}

} // namespace QAL

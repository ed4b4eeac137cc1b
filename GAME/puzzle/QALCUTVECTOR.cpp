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

} // namespace QAL

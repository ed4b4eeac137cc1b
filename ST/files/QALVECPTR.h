#pragma once

namespace QAL {

// Node of a singly linked list, as folder listings return it.
template <typename T>
struct QALVECPTR {
    int index = 0;
    T name{};
    QALVECPTR* next = nullptr;
};

} // namespace QAL

#pragma once
// Records the largest block the XML library asks for while it lives.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include <pugixml.hpp>

class PugiAllocations {
public:
    PugiAllocations()
        : oldAllocate(pugi::get_memory_allocation_function()), oldFree(pugi::get_memory_deallocation_function())
    {
        largest = 0;
        pugi::set_memory_management_functions(&Allocate, &Free);
    }
    ~PugiAllocations() { pugi::set_memory_management_functions(oldAllocate, oldFree); }
    PugiAllocations(const PugiAllocations&) = delete;
    PugiAllocations& operator=(const PugiAllocations&) = delete;

    static size_t Largest() { return largest; }

private:
    pugi::allocation_function oldAllocate;
    pugi::deallocation_function oldFree;
    static inline size_t largest = 0;

    static void* Allocate(size_t size)
    {
        largest = std::max(largest, size);
        return std::malloc(size);
    }
    static void Free(void* p) { std::free(p); }
};

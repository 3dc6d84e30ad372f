#ifndef QV_PLUGIN_VOIDARRAY_VOIDARRAY_H
#define QV_PLUGIN_VOIDARRAY_VOIDARRAY_H

#include <vector>

#include "CCObject.h"

// A counted list of opaque element pointers, for handing collections of objects that scripts cannot hold by
// themselves (Box2D bodies, for instance) to scripts.
//
// The array owns the list, never the elements: nothing here frees, retains or releases what it holds. The elements
// belong to whoever made them (a body to its world), so removing one, replacing the list or destroying the array
// only forgets the pointers.
//
// Indexes count from 0. Operations on an index out of range change nothing and report false; the script binding
// turns that into the script error "vector::_M_range_check".
class VoidArray : public CCObject {
public:
    // An empty array, autoreleased. The capacity is a hint for the first elements.
    static VoidArray* create(unsigned int capacity);
    VoidArray() = default;

    bool initWithCapacity(unsigned int capacity);

    void add(void* element) { m_elements.push_back(element); }
    // Before index, 0 to count(); false (nothing inserted) beyond.
    bool insert(void* element, unsigned int index);
    // Overwrites the element at index, below count(); false beyond.
    bool replace(void* element, unsigned int index);
    // The element at index, or the last one for an index past the end; null (and false from has) when empty.
    void* get(unsigned int index) const;
    // Removes the element at index; an index out of range removes nothing. The element is not freed.
    void remove(unsigned int index);
    void removeAll() { m_elements.clear(); }
    unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }

    // New autoreleased arrays sharing the elements: reversed, and in the same order.
    VoidArray* reverse() const;
    VoidArray* copyWithZone() const;

    const std::vector<void*>& getObjects() const { return m_elements; }
    // Takes the given list in place of the current one (the old elements are forgotten, not freed).
    void setObjects(std::vector<void*> elements) { m_elements = std::move(elements); }

private:
    std::vector<void*> m_elements;
};

#endif

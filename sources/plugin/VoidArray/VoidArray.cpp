/*
 * Keeps a list of raw pointers in which insert, replace and remove leave an index out of range
 * alone, while the two copying methods build a new array through create and fill its list
 * directly.
 */
#include "sources/plugin/VoidArray/VoidArray.h"

#include "ccMacros.h"

VoidArray* VoidArray::create(unsigned int capacity)
{
    return ccCreate<VoidArray>([capacity](VoidArray* array) { return array->initWithCapacity(capacity); });
}

bool VoidArray::initWithCapacity(unsigned int capacity)
{
    m_elements.clear();
    m_elements.reserve(capacity);
    return true;
}

bool VoidArray::insert(void* element, unsigned int index)
{
    // An index equal to the size appends: with 3 elements, 3 inserts at the end and 4 is refused.
    if (index > m_elements.size()) return false;
    m_elements.insert(m_elements.begin() + index, element);
    return true;
}

bool VoidArray::replace(void* element, unsigned int index)
{
    if (index >= m_elements.size()) return false;
    m_elements[index] = element;
    return true;
}

void* VoidArray::get(unsigned int index) const
{
    if (m_elements.empty()) return nullptr;
    // With 3 elements, index 7 reads element 2. The empty check above keeps size() - 1 from
    // wrapping round.
    return m_elements[index < m_elements.size() ? index : m_elements.size() - 1];
}

void VoidArray::remove(unsigned int index)
{
    if (index < m_elements.size()) m_elements.erase(m_elements.begin() + index);
}

VoidArray* VoidArray::reverse() const
{
    VoidArray* copy = create(count());
    copy->m_elements.assign(m_elements.rbegin(), m_elements.rend());
    return copy;
}

VoidArray* VoidArray::copyWithZone() const
{
    VoidArray* copy = create(count());
    copy->m_elements = m_elements;
    return copy;
}

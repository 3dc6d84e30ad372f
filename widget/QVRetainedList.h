#ifndef QV_WIDGET_QVRETAINEDLIST_H
#define QV_WIDGET_QVRETAINEDLIST_H

#include <algorithm>
#include <vector>

#include "CCArray.h"

namespace qvframework {
namespace widget {

// An ordered list of engine objects, each retained while it is in the list (once per place it holds). Null objects
// are not taken; positions outside the list are ignored, and at() answers null for them.
template <class Item>
class QVRetainedList {
public:
    QVRetainedList() = default;
    QVRetainedList(const QVRetainedList&) = delete;
    QVRetainedList& operator=(const QVRetainedList&) = delete;
    ~QVRetainedList() { clear(); }

    // Before the item at position, or at the end when position is not below the size.
    void insert(Item* item, size_t position)
    {
        if (!item) return;
        item->retain();
        m_items.insert(m_items.begin() + std::min(position, m_items.size()), item);
    }
    void append(Item* item) { insert(item, m_items.size()); }
    // Before the first place of other; nothing when other is not in the list.
    void insertBefore(Item* item, Item* other)
    {
        const size_t place = indexOf(other);
        if (other && place < m_items.size()) insert(item, place);
    }
    void removeAt(size_t position)
    {
        if (position >= m_items.size()) return;
        Item* item = m_items[position];
        m_items.erase(m_items.begin() + position);
        item->release();
    }
    // Its first place.
    void remove(Item* item) { removeAt(indexOf(item)); }
    void removeLast()
    {
        if (!m_items.empty()) removeAt(m_items.size() - 1);
    }
    void clear()
    {
        std::vector<Item*> items;
        items.swap(m_items);
        for (Item* item : items) item->release();
    }

    bool contains(const Item* item) const { return indexOf(item) < m_items.size(); }
    Item* at(size_t position) const { return position < m_items.size() ? m_items[position] : nullptr; }
    unsigned int size() const { return static_cast<unsigned int>(m_items.size()); }
    const std::vector<Item*>& items() const { return m_items; }
    // A new autoreleased array in list order.
    CCArray* toArray() const
    {
        CCArray* array = CCArray::createWithCapacity(10);
        for (Item* item : m_items) array->addObject(item);
        return array;
    }

private:
    size_t indexOf(const Item* item) const
    {
        return static_cast<size_t>(std::find(m_items.begin(), m_items.end(), item) - m_items.begin());
    }

    std::vector<Item*> m_items;
};

}  // namespace widget
}  // namespace qvframework

#endif

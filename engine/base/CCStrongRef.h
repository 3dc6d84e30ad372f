#ifndef QV_CCSTRONGREF_H
#define QV_CCSTRONGREF_H

// A retained pointer to a reference-counted object: it retains what it is given and releases it when it is given
// something else, reset or destroyed, so an owner never releases a member by hand. Copies retain again. Reads convert
// to the plain pointer. T must be complete wherever a holder is set, reset or destroyed (define the owner's
// destructor out of line when the header only declares T).
template <class T>
class CCStrongRef {
public:
    CCStrongRef() = default;
    explicit CCStrongRef(T* object) { reset(object); }
    CCStrongRef(const CCStrongRef& other) { reset(other.m_object); }
    CCStrongRef& operator=(const CCStrongRef& other)
    {
        reset(other.m_object);
        return *this;
    }
    ~CCStrongRef() { reset(); }

    // Retains the new object before releasing the old one, so resetting to the object already held is safe.
    void reset(T* object = nullptr)
    {
        if (object) object->retain();
        T* old = m_object;
        m_object = object;
        if (old) old->release();
    }

    // Takes over the one reference a freshly made (not autoreleased) object holds.
    void adopt(T* fresh)
    {
        T* old = m_object;
        m_object = fresh;
        if (old) old->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

#endif

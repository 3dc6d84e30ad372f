#ifndef QV_CCMACROS_H
#define QV_CCMACROS_H

#include "CCLog.h"

#define CC_SAFE_DELETE(p)       do { delete (p); (p) = nullptr; } while (0)
#define CC_SAFE_DELETE_ARRAY(p) do { delete[] (p); (p) = nullptr; } while (0)
#define CC_SAFE_RELEASE(p)      do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define CC_SAFE_RETAIN(p)       do { if (p) { (p)->retain(); } } while (0)

// Replaces a retained member: the new value is retained before the old one is released, so assigning the same object
// twice is safe.
#define CC_ASSIGN_RETAINED(member, value) \
    do {                                  \
        auto* qvNew_ = (value);           \
        CC_SAFE_RETAIN(qvNew_);           \
        CC_SAFE_RELEASE(member);          \
        (member) = qvNew_;                \
    } while (0)

#define CC_DEGREES_TO_RADIANS(a) ((a) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(a) ((a) * 57.29577951f)


// The create/init factory convention: allocate, run the initialiser, hand back an autoreleased object or null.
#define CREATE_FUNC(T)                  \
    static T* create()                  \
    {                                   \
        T* obj = new T();               \
        if (obj->init()) {              \
            obj->autorelease();         \
            return obj;                 \
        }                               \
        delete obj;                     \
        return nullptr;                 \
    }

// The create convention for any initialiser: a new T, init(T*) run on it, autoreleased; deleted and null when init
// fails. CREATE_FUNC is this with init().
template <class T, class Init>
T* ccCreate(Init init)
{
    T* obj = new T();
    if (!init(obj)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

#endif

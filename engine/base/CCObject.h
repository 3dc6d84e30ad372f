#ifndef QV_CCOBJECT_H
#define QV_CCOBJECT_H

#include "ccMacros.h"

// The reference-counted base of every engine and library object.
//
// A new object holds one reference. autorelease() hands that reference to the current pool, which releases it at the
// end of the frame; release() frees the object when the count reaches zero. Every object has a process-unique id and a
// script-reference slot: the script host sets the slot when it creates the object's script value, and the destructor
// tells the script host so that a stale script value can never reach freed memory.
class CCObject {
public:
    CCObject();
    CCObject(const CCObject&) = delete;
    CCObject& operator=(const CCObject&) = delete;
    virtual ~CCObject();

    void retain();
    void release();
    CCObject* autorelease();
    unsigned int retainCount() const { return m_uReference; }
    bool isSingleReference() const { return m_uReference == 1; }

    virtual bool isEqual(const CCObject* other) const { return this == other; }

    // A fresh object with the same settings; types that support copying override it (actions do).
    virtual CCObject* copy() const;

    // The per-frame callback the scheduler calls for scheduleUpdate().
    virtual void update(float dt) { (void)dt; }

    unsigned int m_uID;   // process-unique, never reused
    int m_nLuaID;         // non-zero once a script value exists for this object
    // The references scripts hold (their new and retain calls); only these can a script's delete or release give
    // back, so a script can never free what the engine holds.
    unsigned int m_uScriptReferences;

protected:
    unsigned int m_uReference;
    unsigned int m_uAutoReleaseCount;

    friend class CCAutoreleasePool;
};

// Member-function pointers the engine stores as callbacks; the target is always passed beside them.
class CCNode;
class CCEvent;
typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);

#define schedule_selector(_SELECTOR) static_cast<SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<SEL_CallFuncO>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<SEL_MenuHandler>(&_SELECTOR)

#endif

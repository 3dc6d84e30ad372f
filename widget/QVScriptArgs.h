#ifndef QV_WIDGET_QVSCRIPTARGS_H
#define QV_WIDGET_QVSCRIPTARGS_H

#include "CCTouch.h"
#include "bindings/LuaArg.h"

namespace qvframework {
namespace widget {

// Senders go to scripts under their own script type (every widget class registers one), touches as CCTouch.
inline LuaArg senderArg(CCObject* sender) { return LuaArg::object(sender, "CCObject"); }
inline LuaArg touchArg(CCTouch* touch) { return LuaArg::object(touch, "CCTouch"); }

// Keeps an object alive across user code that may remove it from its parent.
class QVRetainGuard {
public:
    explicit QVRetainGuard(CCObject* object) : m_object(object)
    {
        if (m_object) m_object->retain();
    }
    ~QVRetainGuard()
    {
        if (m_object) m_object->release();
    }
    QVRetainGuard(const QVRetainGuard&) = delete;
    QVRetainGuard& operator=(const QVRetainGuard&) = delete;

private:
    CCObject* m_object;
};

}  // namespace widget
}  // namespace qvframework

#endif

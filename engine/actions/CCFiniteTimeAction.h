#ifndef QV_CCFINITETIMEACTION_H
#define QV_CCFINITETIMEACTION_H

#include "CCAction.h"

// An action that lasts a known time, in seconds, and may be played backwards.
class CCFiniteTimeAction : public CCAction {
public:
    CCFiniteTimeAction* copy() const override = 0;

    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

    // A new autoreleased action that undoes this one when run from where this one ends; null (with a log line) for
    // actions that have no reverse.
    virtual CCFiniteTimeAction* reverse() const;

protected:
    float m_fDuration = 0;
};

#endif

#ifndef QV_CCB_CCBTIMELINEACTION_H
#define QV_CCB_CCBTIMELINEACTION_H

#include <string>

#include "CCActionInterval.h"

// A named span of time: an interval action that changes nothing on its target, so that a timeline or a script can
// wait for it (in a sequence) and tell spans apart by name. Duration in seconds.
class CCBTimeLineAction : public CCActionInterval {
public:
    static CCBTimeLineAction* create(float duration, const char* name);
    bool initWithDuration(float duration, const char* name);

    const char* getName() const { return m_name.c_str(); }

    void update(float t) override;
    // The same duration and name.
    CCBTimeLineAction* copy() const override;

private:
    std::string m_name;
};

#endif

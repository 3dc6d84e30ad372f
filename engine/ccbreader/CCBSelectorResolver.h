#ifndef QV_CCBSELECTORRESOLVER_H
#define QV_CCBSELECTORRESOLVER_H

#include "CCControl.h"

// Turns the selector names of a scene file's callbacks into member functions of their target. The target is asked
// first when it implements this interface, then the reader's resolver; null means the name is unknown.
class CCBSelectorResolver {
public:
    virtual ~CCBSelectorResolver() {}
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) = 0;
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) = 0;
};

#endif

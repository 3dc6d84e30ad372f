#ifndef QV_CCSTANDARDTOUCHHANDLER_H
#define QV_CCSTANDARDTOUCHHANDLER_H

#include "CCTouchHandler.h"

// A delegate that receives whole sets of touches: every touch of a dispatch that no swallowing delegate took.
class CCStandardTouchHandler : public CCTouchHandler {
public:
    // Null when the delegate has no object.
    static CCStandardTouchHandler* create(CCTouchDelegate* delegate, int priority);
};

#endif

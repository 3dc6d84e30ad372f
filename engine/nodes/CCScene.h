#ifndef QV_CCSCENE_H
#define QV_CCSCENE_H

#include "CCNode.h"

// The root of what the director draws: window-sized, anchored at its centre, positioned by its lower-left corner.
class CCScene : public CCNode {
public:
    static CCScene* create();
    bool init() override;
};

#endif

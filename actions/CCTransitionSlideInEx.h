#ifndef QV_CCTRANSITIONSLIDEINEX_H
#define QV_CCTRANSITIONSLIDEINEX_H

#include "CCTransitionSlide.h"

// The slide-ins from the top and from the bottom with a fixed travel of 719.5 points, whatever the window height:
// the incoming scene starts that far above (below) and both scenes move by it, eased as the stock slide-ins are.
class CCTransitionSlideInT_Ex : public CCTransitionSlideInT {
public:
    static constexpr float kTravel = 719.5f;

    static CCTransitionSlideInT_Ex* create(float duration, CCScene* scene);

protected:
    void initScenes() override;
    CCActionInterval* action() override;
};

class CCTransitionSlideInB_Ex : public CCTransitionSlideInB {
public:
    static CCTransitionSlideInB_Ex* create(float duration, CCScene* scene);

protected:
    void initScenes() override;
    CCActionInterval* action() override;
};

#endif

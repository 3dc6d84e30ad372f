#ifndef QV_CCPARTICLEDISPLAYDATA_H
#define QV_CCPARTICLEDISPLAYDATA_H

#include "CCDisplayData.h"

// A particle display: the name is a particle property list.
class CCParticleDisplayData : public CCDisplayData {
public:
    static CCParticleDisplayData* create();

private:
    CCParticleDisplayData() : CCDisplayData(CC_DISPLAY_PARTICLE) {}
};

#endif

#ifndef QV_CCSPRITEDISPLAYDATA_H
#define QV_CCSPRITEDISPLAYDATA_H

#include "CCDisplayData.h"

// A sprite display: the name is a frame of the sprite-frame cache, else a picture file.
class CCSpriteDisplayData : public CCDisplayData {
public:
    static CCSpriteDisplayData* create();

private:
    CCSpriteDisplayData() : CCDisplayData(CC_DISPLAY_SPRITE) {}
};

#endif

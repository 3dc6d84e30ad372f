/*
 * Creates autoreleased sprite display data whose name stays empty until setDisplayName.
 */
#include "CCSpriteDisplayData.h"

CCSpriteDisplayData* CCSpriteDisplayData::create()
{
    CCSpriteDisplayData* data = new CCSpriteDisplayData();
    data->autorelease();
    return data;
}

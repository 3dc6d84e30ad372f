/*
 * Hands out autoreleased particle display data; a caller that keeps it must retain it.
 */
#include "CCParticleDisplayData.h"

CCParticleDisplayData* CCParticleDisplayData::create()
{
    CCParticleDisplayData* data = new CCParticleDisplayData();
    data->autorelease();
    return data;
}

#include "sources/physics/GBox2D/LuaGBox2D.h"

#include "CCRandom.h"
#include "sources/physics/GBox2D/GB2Engine.h"

namespace gbox2d {

float randomValueBetween(float low, float high)
{
    // The engine's one generator: a seed replays the draws, and r never reaches 1.
    return low + (high - low) * rand01();
}

CCPoint CCPointFromb2Vec2(const b2Vec2& v)
{
    const float ratio = GB2Engine::sharedInstance()->getPtmRatio();
    return CCPoint(v.x * ratio, v.y * ratio);
}

b2Vec2 b2Vec2FromCCPoint(const CCPoint& p)
{
    // At a ratio of 32, 64 points become 2 metres.
    const float ratio = GB2Engine::sharedInstance()->getPtmRatio();
    return b2Vec2(p.x / ratio, p.y / ratio);
}

}  // namespace gbox2d

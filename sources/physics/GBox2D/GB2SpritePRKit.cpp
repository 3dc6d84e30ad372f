/*
 * Binds textured polygon nodes to Box2D bodies and makes the bodies such nodes can be built on.
 * Initialising a sprite takes its outline and anchor from the body's first fixture and centre of
 * mass, then links the two both ways: m_body in the sprite, user data in the body. A process-wide
 * set of living sprites decides whether a body's user data may be read as a sprite. The link must
 * be cut through forgetBody, forgetWorld or setBody before a body is freed, because the destructor
 * and setBody read the old body.
 */
#include "sources/physics/GBox2D/GB2SpritePRKit.h"

#include <sys/time.h>

#include <algorithm>
#include <unordered_set>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "CCLog.h"
#include "CCPointArray.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccMacros.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"
#include "sources/physics/GBox2D/GB2Util.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gbox2d {

namespace {

std::unordered_set<const GB2SpritePRKit*>& liveSprites()
{
    // Allocated once and never deleted, so a sprite destroyed during process exit can still erase
    // itself from the set.
    static auto* sprites = new std::unordered_set<const GB2SpritePRKit*>();
    return *sprites;
}

const b2PolygonShape* polygonOf(const b2Fixture* fixture)
{
    if (!fixture || fixture->GetType() != b2Shape::e_polygon) return nullptr;
    return static_cast<const b2PolygonShape*>(fixture->GetShape());
}

// Works on a copy of the fixture's filter, so the group index survives; SetFilterData then makes
// Box2D re-evaluate existing contacts.
void setFilterBits(b2Fixture* fixture, uint16 bits)
{
    if (!fixture) return;
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = bits;
    filter.maskBits = bits;
    fixture->SetFilterData(filter);
}

}  // namespace

GB2SpritePRKit::GB2SpritePRKit()
{
    liveSprites().insert(this);
}

GB2SpritePRKit::~GB2SpritePRKit()
{
    liveSprites().erase(this);
    // The user data is cleared only while it still names this sprite; another owner may have taken
    // the body since.
    if (m_body && m_body->GetUserData().pointer == this) {
        m_body->GetUserData().pointer = nullptr;
    }
}

GB2SpritePRKit* GB2SpritePRKit::create()
{
    return ccCreate<GB2SpritePRKit>([](GB2SpritePRKit* sprite) { return sprite->init(); });
}

GB2SpritePRKit* GB2SpritePRKit::create(const char* file, b2Body* body, bool original, float ratio)
{
    return ccCreate<GB2SpritePRKit>(
        [=](GB2SpritePRKit* sprite) { return sprite->initWithFileBodyOriginal(file, body, original, ratio); });
}

GB2SpritePRKit* GB2SpritePRKit::create(CCTexture2D* texture, b2Body* body, bool original, float ratio)
{
    return ccCreate<GB2SpritePRKit>(
        [=](GB2SpritePRKit* sprite) { return sprite->initWithTextureBodyOriginal(texture, body, original, ratio); });
}

bool GB2SpritePRKit::init()
{
    return CCNode::init();
}

bool GB2SpritePRKit::initWithFileBodyOriginal(const char* file, b2Body* body, bool original, float ratio)
{
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    if (!texture) {
        CCLog("GB2SpritePRKit::initWithFileBodyOriginal: no texture from \"%s\"", file ? file : "");
        return false;
    }
    return initWithTextureBodyOriginal(texture, body, original, ratio);
}

bool GB2SpritePRKit::initWithTextureBodyOriginal(CCTexture2D* texture, b2Body* body, bool original, float ratio)
{
    // Box2D puts new fixtures at the head of the list, so the first fixture is the one created
    // last.
    const b2PolygonShape* polygon = body ? polygonOf(body->GetFixtureList()) : nullptr;
    // Written as a negated comparison so that a NaN ratio is refused along with zero and negative
    // ones.
    if (!polygon || !(ratio > 0.0f)) {
        CCLog("GB2SpritePRKit::initWithTextureBodyOriginal: needs a body whose first fixture is a polygon, and a "
              "positive ratio");
        return false;
    }
    if (GB2Node::nodeForBody(body)) {
        CCLog("GB2SpritePRKit::initWithTextureBodyOriginal: the body belongs to a GB2Node");
        return false;
    }
    m_ptmRatio = ratio;
    CCPointArray* points = CCPointArray::create(static_cast<unsigned int>(polygon->m_count));
    for (int i = 0; i < polygon->m_count; ++i) {
        // Metres to points: at ratio 32 the vertex (0.5, 1) becomes (16, 32).
        points->addControlPoint(CCPoint(polygon->m_vertices[i].x * ratio, polygon->m_vertices[i].y * ratio));
    }
    // Runs before setBody, so a failure here leaves the body's user data untouched.
    if (!PRFilledPolygon::initWithMember(points, texture)) return false;
    setBody(body);
    m_original = original;
    m_centroid = body->GetLocalCenter();
    if (texture) {
        const CCSize size = texture->getContentSize();
        // The anchor is the centre of mass as a fraction of the texture size: centre (0.5, 1) at
        // ratio 32 on a 64 x 128 texture gives (0.25, 0.25). A zero dimension gives 0 instead of a
        // division by zero.
        setAnchorPoint(CCPoint(size.width > 0 ? m_centroid.x * ratio / size.width : 0.0f,
                               size.height > 0 ? m_centroid.y * ratio / size.height : 0.0f));
    }
    m_sliceEntered = false;
    m_sliceExited = false;
    m_entryPoint.SetZero();
    m_exitPoint.SetZero();
    m_sliceEntryTime = 0.0;
    m_splurt = nullptr;
    return true;
}

// Every check comes before CreateBody, so a refused call leaves nothing behind in the world.
b2Body* GB2SpritePRKit::createBodyForWorld(b2World* world, const b2Vec2& position, float rotation,
                                           const b2Vec2* vertices, int count, float density, float friction,
                                           float restitution)
{
    if (!world || GB2WorldLock::isLocked(world)) {
        CCLog("GB2SpritePRKit::createBodyForWorld: no world, or inside the world step; no body made");
        return nullptr;
    }
    if (!vertices || count < 3 || count > b2_maxPolygonVertices) {
        CCLog("GB2SpritePRKit::createBodyForWorld: a polygon needs 3 to %d points, %d given; no body made",
              b2_maxPolygonVertices, count);
        return nullptr;
    }
    if (const char* problem = GB2ShapeCache::polygonProblem(vertices, count)) {
        CCLog("GB2SpritePRKit::createBodyForWorld: the points make no polygon (%s); no body made", problem);
        return nullptr;
    }
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = position;
    bodyDef.angle = rotation;
    b2Body* body = world->CreateBody(&bodyDef);
    b2PolygonShape shape;
    shape.Set(vertices, count);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.density = density;
    fixtureDef.friction = friction;
    fixtureDef.restitution = restitution;
    // A sensor still adds its density to the body's mass, so the centre of mass is that of the
    // polygon as long as the density is positive.
    fixtureDef.isSensor = true;
    fixtureDef.filter.categoryBits = 0;
    fixtureDef.filter.maskBits = 0;
    fixtureDef.filter.groupIndex = 0;
    // CreateFixture clones the shape, so the local one may go out of scope.
    body->CreateFixture(&fixtureDef);
    return body;
}

b2Body* GB2SpritePRKit::createBody(b2World* world, const b2Vec2& position, float rotation, const char* vertices,
                                   int count, float density, float friction, float restitution)
{
    const std::vector<b2Vec2> points = GB2Util::vertices(vertices ? vertices : "");
    // The smaller number wins, so a count of 6 with four parsed vertices uses 4. Null text gives
    // no points and is refused by the count check in createBodyForWorld.
    const int n = std::min(count, static_cast<int>(points.size()));
    return createBodyForWorld(world, position, rotation, points.data(), n, density, friction, restitution);
}

GB2SpritePRKit* GB2SpritePRKit::spriteForBody(b2Body* body)
{
    if (!body) return nullptr;
    auto* sprite = static_cast<GB2SpritePRKit*>(body->GetUserData().pointer);
    // The order matters: the pointer is looked up in the live set by address before anything is
    // read through it, since it may name a dead sprite or another kind of object. The last test
    // turns down a sprite that has let this body go, as forgetBody leaves the user data in place.
    if (!sprite || liveSprites().count(sprite) == 0 || sprite->m_body != body) return nullptr;
    return sprite;
}

void GB2SpritePRKit::forgetBody(b2Body* body)
{
    if (GB2SpritePRKit* sprite = spriteForBody(body)) sprite->m_body = nullptr;
}

void GB2SpritePRKit::forgetWorld(b2World* world)
{
    for (const GB2SpritePRKit* sprite : liveSprites()) {
        auto* owner = const_cast<GB2SpritePRKit*>(sprite);
        // Reads the body to find its world, so this has to run while the world and its bodies
        // still exist.
        if (owner->m_body && owner->m_body->GetWorld() == world) owner->m_body = nullptr;
    }
}

double GB2SpritePRKit::millisecondNow()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    // The seconds become a double before multiplying, which avoids integer overflow; the
    // microseconds are cut to whole milliseconds, so 5 s and 678901 us give 5678.
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_usec / 1000);
}

b2Fixture* GB2SpritePRKit::firstFixture() const
{
    return m_body ? m_body->GetFixtureList() : nullptr;
}

void GB2SpritePRKit::activateCollisions(unsigned short bits)
{
    b2Fixture* fixture = firstFixture();
    if (!fixture) return;
    // A sensor never collides, whatever its bits: activating ends the sensor state a new piece starts in.
    fixture->SetSensor(false);
    setFilterBits(fixture, bits);
}

// The sensor flag stays as it is; only the filter bits change.
void GB2SpritePRKit::deactivateCollisions()
{
    setFilterBits(firstFixture(), 0);
}

void GB2SpritePRKit::setPosition(const CCPoint& position)
{
    PRFilledPolygon::setPosition(position);
    if (!m_body) return;
    if (GB2WorldLock::isLocked(m_body->GetWorld())) {
        CCLog("GB2SpritePRKit::setPosition: the body cannot move inside the world step; only the node moved");
        return;
    }
    // Points to metres: at ratio 32 the position (64, 32) puts the body at (2, 1).
    m_body->SetTransform(b2Vec2(position.x / m_ptmRatio, position.y / m_ptmRatio), m_body->GetAngle());
}

void GB2SpritePRKit::setPtmRatio(float ratio)
{
    // setPosition divides by the ratio, so a value that is not positive is ignored and the old one
    // stays. The outline and anchor are not rescaled.
    if (ratio > 0.0f) m_ptmRatio = ratio;
}

void GB2SpritePRKit::setBody(b2Body* body)
{
    if (body && GB2Node::nodeForBody(body)) {
        CCLog("GB2SpritePRKit::setBody: the body belongs to a GB2Node; refused");
        return;
    }
    // Unlinking comes before linking so that setting the same body again ends with its user data
    // pointing here. A refused body returns earlier and leaves the present link intact.
    if (m_body && m_body->GetUserData().pointer == this) {
        m_body->GetUserData().pointer = nullptr;
    }
    m_body = body;
    if (body) body->GetUserData().pointer = this;
}

}  // namespace gbox2d

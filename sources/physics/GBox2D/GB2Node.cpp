/*
 * Implements the pairing of one Box2D body with one display node: construction, forwarding to
 * either side, unit conversion, filter changes, contact handler registration and teardown. The
 * factories that take a display node run through createNode and initWithShapeNameAndSprite, which
 * make the body, point its user data at the node and enter the node in bodyOwners; releaseBody
 * undoes all of that. nodeForBody relies on those three facts agreeing, so they have to change
 * together. A body adopted through setBody is only borrowed and appears in neither its user data
 * nor bodyOwners. Structural changes to a body first ask canChangeWorld, because Box2D forbids
 * them while the world is stepping.
 */
#include "sources/physics/GBox2D/GB2Node.h"

#include <cmath>
#include <unordered_set>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "CCLog.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "sources/physics/GBox2D/GB2CollisionRegistry.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"
#include "sources/physics/GBox2D/LuaGBox2D.h"

namespace gbox2d {

namespace {

// Nodes that own a body right now. A body's user data is trusted as a node only when it names one of these, so a
// body whose user data was set to anything else is never taken for a node.
std::unordered_set<const GB2Node*>& bodyOwners()
{
    // Allocated once and never freed, so a node destroyed late in program exit can still erase
    // itself from the set; a plain static object might already be gone by then.
    static auto* owners = new std::unordered_set<const GB2Node*>();
    return *owners;
}

// Every node, so that a world going away can be taken from nodes that only borrow one of its bodies.
std::unordered_set<GB2Node*>& liveNodes()
{
    static auto* nodes = new std::unordered_set<GB2Node*>();
    return *nodes;
}

// Read afresh for each conversion, so a changed ratio applies from the next call. Asking for it
// creates the shared engine if there is none yet.
float ratio()
{
    return GB2Engine::sharedInstance()->getPtmRatio();
}

// Gives the word that goes into the registry key for a contact type. Null tells the callers that
// the type is not a contact type and should be ignored.
const char* contactKind(int type)
{
    switch (type) {
    case GB2Event_ContactBegin: return "begin";
    case GB2Event_ContactEnd: return "end";
    case GB2Event_ContactPreSolve: return "pre";
    case GB2Event_ContactPostSolve: return "post";
    default: return nullptr;
    }
}

// On success the node has two references: the one from new, handed to the autorelease pool, and
// the one taken for the body. The second keeps the node alive after the pool drains, even if the
// caller never retains it. On failure no body was made, so the single release destroys the node.
GB2Node* createNode(const char* shapeName, b2BodyType type, CCNode* display)
{
    auto* node = new GB2Node();
    if (!node->initWithShapeNameAndSprite(shapeName, type, display)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Null and the empty string both count as no name.
bool hasName(const char* name)
{
    return name && *name;
}

}  // namespace

// This node has no body and therefore no body reference, so a caller who wants it beyond the
// autorelease pool must retain it.
GB2Node* GB2Node::create()
{
    auto* node = new GB2Node();
    node->init();
    node->autorelease();
    return node;
}

GB2Node* GB2Node::createFromShapeNameandSprite(const char* shapeName, b2BodyType type, CCNode* display)
{
    return createNode(shapeName, type, display);
}

GB2Node* GB2Node::createWithDynamicBody(const char* shapeName, CCNode* display)
{
    return createNode(shapeName, b2_dynamicBody, display);
}

GB2Node* GB2Node::createWithStaticBody(const char* shapeName, CCNode* display)
{
    return createNode(shapeName, b2_staticBody, display);
}

GB2Node* GB2Node::createWithKinematicBody(const char* shapeName, CCNode* display)
{
    return createNode(shapeName, b2_kinematicBody, display);
}

GB2Node* GB2Node::createWithNode(CCNode* display)
{
    return createNode(nullptr, b2_dynamicBody, display);
}

GB2Node* GB2Node::nodeForBody(b2Body* body)
{
    if (!body) return nullptr;
    auto* node = static_cast<GB2Node*>(body->GetUserData().pointer);
    // The order matters: the pointer is looked up by value before it is followed, since user data
    // may name something that is not a node or no longer exists. The last test rejects a body
    // whose user data names a live node that owns a different body.
    if (!node || bodyOwners().count(node) == 0 || node->_body != body) return nullptr;
    return node;
}

GB2Node::GB2Node() { liveNodes().insert(this); }

// Owners are skipped because releaseBody needs their _body to destroy the body and drop its
// reference; clearing it here would leave that reference held. The loop follows each node's body
// to its world, so it must run while the bodies still exist.
void GB2Node::forgetBodiesOf(b2World* world)
{
    for (GB2Node* node : liveNodes()) {
        if (node->_body && node->_body->GetWorld() == world && bodyOwners().count(node) == 0) node->_body = nullptr;
    }
}

GB2Node::~GB2Node()
{
    liveNodes().erase(this);
    // Only a script's delete gets here while the body still holds its reference: the body stays, pointing nowhere.
    if (m_holdsBodyReference && _body) _body->GetUserData().pointer = nullptr;
    bodyOwners().erase(this);
    CC_SAFE_RELEASE(m_ccNode);
}

bool GB2Node::init()
{
    // Initialising a node again lets its old body go first; inside the world step the node stays as it is.
    if (_body) destroyBody();
    // destroyBody reports a refusal only by leaving _body set, so this second test is how init
    // learns that the world is locked.
    if (_body) return false;
    m_world = GB2Engine::sharedInstance()->getWorld();
    m_deleteLater = false;
    m_animPhase = 0;
    m_objTag = -1;
    m_needUpdate = true;
    m_name = "Common";
    m_scriptHandlerUpdate = 0;
    m_scriptHandlerContact = 0;
    m_objectTag = 0;
    CC_SAFE_RELEASE_NULL(m_ccNode);
    return true;
}

bool GB2Node::initWithShapeNameAndSprite(const char* shapeName, b2BodyType type, CCNode* display)
{
    if (!init()) return false;
    if (!m_world) {
        CCLog("GB2Node::initWithShapeNameAndSprite: the physics engine has no world; no body made");
        return false;
    }
    if (GB2WorldLock::isLocked(m_world)) {
        CCLog("GB2Node::initWithShapeNameAndSprite: bodies cannot be made inside the world step (a contact "
              "handler); make them after the step");
        return false;
    }
    b2BodyDef definition;
    definition.type = type;
    _body = m_world->CreateBody(&definition);
    // User data, set entry, reference and flag belong together. The flag records that the
    // reference was taken, so releaseBody drops it once and does not drop one for a borrowed body.
    _body->GetUserData().pointer = this;
    bodyOwners().insert(this);
    retain();
    m_holdsBodyReference = true;
    // The display node goes in before the shape, because setBodyShape sets the anchor point on
    // whatever display node is present.
    setCCNode(display);
    if (hasName(shapeName)) setBodyShape(shapeName);
    return true;
}

b2World* GB2Node::getWorld()
{
    if (_body) return _body->GetWorld();
    // m_world is compared by address and not followed, since it may outlast the world it names.
    return m_world == GB2Engine::sharedInstance()->getWorld() ? m_world : nullptr;
}

void GB2Node::setScale(float scale)
{
    if (m_ccNode) m_ccNode->setScale(scale);
}

void GB2Node::setVisible(bool visible)
{
    if (m_ccNode) m_ccNode->setVisible(visible);
}

void GB2Node::setParent(CCNode* parent)
{
    if (!m_ccNode || !parent) return;
    // The z order passes through float and is cut back to an integer by the overload; values up to
    // 16777216 in size survive this exactly.
    setParent(parent, static_cast<float>(m_ccNode->getZOrder()));
}

void GB2Node::setParent(CCNode* parent, float z)
{
    if (!m_ccNode || !parent) return;
    CCNode* display = m_ccNode;
    // The engine stops on a node added below itself; a script gets a log line instead.
    for (CCNode* walk = parent; walk; walk = walk->getParent()) {
        // The walk starts at parent itself and climbs to the root, so it catches both parent being
        // the display node and parent lying anywhere beneath it.
        if (walk == display) {
            CCLog("GB2Node::setParent: the parent is the display node or lies below it; nothing changed");
            return;
        }
    }
    // Holds the display node between the old parent letting go and the new one taking it. Removing
    // without cleanup keeps its actions and scheduled callbacks, so a change of parent does not
    // stop an animation.
    display->retain();
    display->removeFromParentAndCleanup(false);
    parent->addChild(display, static_cast<int>(z));
    display->release();
}

void GB2Node::setDisplayFrame(CCSpriteFrame* frame)
{
    // dynamic_cast turns both a missing display node and one that is not a sprite into null, so a
    // single test covers them.
    if (auto* sprite = dynamic_cast<CCSprite*>(m_ccNode)) sprite->setDisplayFrame(frame);
}

void GB2Node::setDisplayFrameNamed(const char* name)
{
    if (!name) return;
    setDisplayFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

CCAction* GB2Node::runAction(CCAction* action)
{
    return m_ccNode && action ? m_ccNode->runAction(action) : nullptr;
}

void GB2Node::stopAllActions()
{
    if (m_ccNode) m_ccNode->stopAllActions();
}

void GB2Node::stopAction(CCAction* action)
{
    if (m_ccNode && action) m_ccNode->stopAction(action);
}

void GB2Node::setCCNode(CCNode* node)
{
    if (node == m_ccNode) return;
    CC_ASSIGN_RETAINED(m_ccNode, node);
}

void GB2Node::setName(const char* name)
{
    m_name = name ? name : "";
}

// The order decides the answer. Setting the current body again is accepted even when the node owns
// it. Null is accepted from a node that only borrows, which ends the borrowing, but refused from a
// node with its own body.
const char* GB2Node::setBodyRefusal(b2Body* body) const
{
    if (body == _body) return nullptr;
    if (m_holdsBodyReference) return "the node has a body of its own: destroy it first";
    if (nodeForBody(body)) return "the body belongs to another node";
    return nullptr;
}

bool GB2Node::setBody(b2Body* body)
{
    if (const char* refusal = setBodyRefusal(body)) {
        CCLog("GB2Node::setBody: %s", refusal);
        return false;
    }
    // Neither the user data nor bodyOwners is touched, so nodeForBody does not lead from a
    // borrowed body to this node.
    _body = body;
    return true;
}

// A missing body gives a silent false; only a locked world is logged, with the name of the refused
// operation.
bool GB2Node::canChangeWorld(const char* operation)
{
    if (!_body) return false;
    if (!GB2WorldLock::isLocked(_body->GetWorld())) return true;
    CCLog("GB2Node::%s: refused inside the world step (a contact handler); do it after the step", operation);
    return false;
}

b2Fixture* GB2Node::createFixture(b2FixtureDef* definition)
{
    if (!definition || !definition->shape || !canChangeWorld("createFixture")) return nullptr;
    // Box2D clones the shape, so the definition and its shape may live on the caller's stack, as
    // they do in the add methods below.
    return _body->CreateFixture(definition);
}

void GB2Node::updateCCFromPhysics(float dt)
{
    (void)dt;
    if (!m_ccNode || !_body) return;
    const b2Vec2& position = _body->GetPosition();
    const float r = ratio();
    m_ccNode->setPosition(CCPoint(position.x * r, position.y * r));
    // Box2D angles are counter-clockwise radians, node rotation is clockwise degrees, hence the
    // factor and the minus sign. With 32 points per metre, a body at (2, 1.5) with angle 0.5 puts
    // the display node at (64, 48) with rotation about -28.65.
    m_ccNode->setRotation(-(_body->GetAngle() * 57.29578f));
}

// The loop takes the head of the fixture list each time, because destroying a fixture unlinks it
// and makes its next pointer unusable. Without a name the body ends up with no fixtures.
void GB2Node::setBodyShape(const char* shapeName)
{
    if (!canChangeWorld("setBodyShape")) return;
    while (b2Fixture* fixture = _body->GetFixtureList()) _body->DestroyFixture(fixture);
    if (!hasName(shapeName)) return;
    GB2ShapeCache* cache = GB2ShapeCache::sharedGB2ShapeCache();
    cache->addFixturesToBody(_body, shapeName);
    // The display node is placed by its anchor point at the body's origin, so this decides which
    // part of the picture sits there.
    if (m_ccNode) m_ccNode->setAnchorPoint(cache->anchorPointForShape(shapeName));
}

void GB2Node::setBodyType(b2BodyType type)
{
    CCAssert(_body, "_body");
    if (canChangeWorld("setBodyType")) _body->SetType(type);
}

// Inside the world step each of the three calls refuses for itself, so nothing changes and three
// lines are logged.
void GB2Node::setBodyAndType(const char* shapeName, b2BodyType type, const b2Vec2& position)
{
    CCAssert(_body, "_body");
    setBodyShape(shapeName);
    setBodyType(type);
    setPhysicsPosition(position);
}

void GB2Node::setDynamicBody(const char* shapeName, const b2Vec2& position)
{
    setBodyAndType(shapeName, b2_dynamicBody, position);
}

void GB2Node::setStaticBody(const char* shapeName, const b2Vec2& position)
{
    setBodyAndType(shapeName, b2_staticBody, position);
}

void GB2Node::setKinematicBody(const char* shapeName, const b2Vec2& position)
{
    setBodyAndType(shapeName, b2_kinematicBody, position);
}

b2Fixture* GB2Node::addEdgeFrom(const b2Vec2& from, const b2Vec2& to)
{
    b2EdgeShape edge;
    // A two-sided edge collides from either side, so the order of the end points does not matter.
    edge.SetTwoSided(from, to);
    b2FixtureDef definition;
    definition.shape = &edge;
    definition.density = 0;
    return createFixture(&definition);
}

b2Fixture* GB2Node::addBoxFrom(const b2Vec2& centre, const b2Vec2& corner, float density)
{
    // The absolute value lets any of the four corners be given. Centre (1, 1) with corner (3, 0)
    // gives half extents 2 and 1, a box from (-1, 0) to (3, 2).
    const float halfWidth = std::fabs(corner.x - centre.x);
    const float halfHeight = std::fabs(corner.y - centre.y);
    if (halfWidth <= 0 || halfHeight <= 0) {
        CCLog("GB2Node::addBoxFrom: the corner must differ from the centre in x and y; no box added");
        return nullptr;
    }
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, centre, 0);
    b2FixtureDef definition;
    definition.shape = &box;
    definition.density = density;
    return createFixture(&definition);
}

b2Fixture* GB2Node::addCircleAt(const b2Vec2& centre, float radius, float density)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(radius > 0)) {
        CCLog("GB2Node::addCircleAt: the radius must be positive; no circle added");
        return nullptr;
    }
    b2CircleShape circle;
    circle.m_p = centre;
    circle.m_radius = radius;
    b2FixtureDef definition;
    definition.shape = &circle;
    definition.density = density;
    return createFixture(&definition);
}

void GB2Node::warnIfMassless()
{
    if (m_masslessWarned || !_body) return;
    // A body that has no fixtures yet is not reported and does not use up the single warning.
    if (_body->GetType() != b2_dynamicBody || !_body->GetFixtureList() || _body->GetMass() > 0) return;
    m_masslessWarned = true;
    CCLog("GB2Node '%s': a dynamic body whose fixtures all have density 0 has no mass and never moves; give a "
          "fixture a density (addBoxFrom and addCircleAt take one)", m_name.c_str());
}

void GB2Node::setCCPosition(const CCPoint& position)
{
    CCAssert(_body, "_body");
    // Checked before the display node moves, so a refusal leaves picture and body in agreement.
    if (!canChangeWorld("setCCPosition")) return;
    if (m_ccNode) m_ccNode->setPosition(position);
    const float r = ratio();
    // The angle is passed back unchanged because SetTransform sets both. At 32 points per metre,
    // (64, 48) becomes (2, 1.5) metres.
    _body->SetTransform(b2Vec2(position.x / r, position.y / r), _body->GetAngle());
}

CCPoint GB2Node::ccPosition()
{
    return m_ccNode ? m_ccNode->getPosition() : CCPointZero;
}

void GB2Node::setPhysicsPosition(const b2Vec2& position)
{
    CCAssert(_body, "_body");
    if (!canChangeWorld("setPhysicsPosition")) return;
    const float r = ratio();
    // Moved at once, so the picture is right before the next frame step copies the body's
    // position.
    if (m_ccNode) m_ccNode->setPosition(CCPoint(position.x * r, position.y * r));
    _body->SetTransform(position, _body->GetAngle());
}

b2Vec2 GB2Node::physicsPosition()
{
    CCAssert(_body, "_body");
    return _body->GetPosition();
}

void GB2Node::setTransform(const b2Vec2& position, float angle)
{
    CCAssert(_body, "_body");
    if (canChangeWorld("setTransform")) _body->SetTransform(position, angle);
}

float GB2Node::angle()
{
    CCAssert(_body, "_body");
    return _body->GetAngle();
}

void GB2Node::setAngle(float angle)
{
    if (canChangeWorld("setAngle")) _body->SetTransform(_body->GetPosition(), angle);
}

b2Vec2 GB2Node::worldCenter()
{
    CCAssert(_body, "_body");
    return _body->GetWorldCenter();
}

float GB2Node::mass()
{
    CCAssert(_body, "_body");
    return _body->GetMass();
}

float GB2Node::widthInM()
{
    // The content size ignores the node's scale: 64 points wide at 32 points per metre gives 2,
    // whatever setScale was given.
    return m_ccNode ? m_ccNode->getContentSize().width / ratio() : 0.0f;
}

void GB2Node::applyLinearImpulse(const b2Vec2& impulse, const b2Vec2& point)
{
    CCAssert(_body, "_body");
    _body->ApplyLinearImpulse(impulse, point, true);
}

// Box2D gathers forces for the next step and by default clears them afterwards, so a lasting push
// has to be applied before each step. An impulse changes the velocity immediately. The point is in
// world coordinates in both cases.
void GB2Node::applyForce(const b2Vec2& force, const b2Vec2& point)
{
    CCAssert(_body, "_body");
    _body->ApplyForce(force, point, true);
}

void GB2Node::setLinearVelocity(const b2Vec2& velocity)
{
    CCAssert(_body, "_body");
    _body->SetLinearVelocity(velocity);
}

void GB2Node::setAngularVelocity(float velocity)
{
    if (_body) _body->SetAngularVelocity(velocity);
}

b2Vec2 GB2Node::linearVelocity()
{
    return _body ? _body->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
}

float GB2Node::angularVelocity()
{
    return _body ? _body->GetAngularVelocity() : 0.0f;
}

void GB2Node::setLinearDamping(float damping)
{
    if (_body) _body->SetLinearDamping(damping);
}

void GB2Node::setAngularDamping(float damping)
{
    if (_body) _body->SetAngularDamping(damping);
}

bool GB2Node::isAwake()
{
    return _body && _body->IsAwake();
}

bool GB2Node::active()
{
    return _body && _body->IsEnabled();
}

void GB2Node::setActive(bool active)
{
    CCAssert(_body, "_body");
    // Disabling a body destroys its contacts and takes its fixtures out of the broad phase, which
    // cannot be done while a step is using them.
    if (canChangeWorld("setActive")) _body->SetEnabled(active);
}

void GB2Node::setBullet(bool bullet)
{
    CCAssert(_body, "_body");
    // Only sets a flag on the body, which Box2D reads in later collision work, so no lock check is
    // made.
    _body->SetBullet(bullet);
}

void GB2Node::setFixedRotation(bool fixed)
{
    CCAssert(_body, "_body");
    // When the flag changes, Box2D also sets the angular velocity to zero and recomputes the
    // body's mass data.
    if (canChangeWorld("setFixedRotation")) _body->SetFixedRotation(fixed);
}

// Applies change to the filter of each selected fixture. A null name selects all of them, while an
// empty string is compared like any other name and matches only an empty id.
template <class Change>
void GB2Node::changeFilters(const char* fixtureName, Change change)
{
    if (!_body) return;
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixtureName) {
            const char* id = GB2ShapeCache::fixtureId(fixture);
            if (!id || std::string(id) != fixtureName) continue;
        }
        // The filter is edited as a copy and written back through SetFilterData, which makes Box2D
        // re-check the fixture's existing contacts against the new bits.
        b2Filter filter = fixture->GetFilterData();
        change(filter);
        fixture->SetFilterData(filter);
    }
}

void GB2Node::setCollisionCategoryBits(unsigned short bits, const char* fixtureName)
{
    changeFilters(fixtureName, [bits](b2Filter& f) { f.categoryBits = bits; });
}

void GB2Node::addCollisionCategoryBits(unsigned short bits, const char* fixtureName)
{
    changeFilters(fixtureName, [bits](b2Filter& f) { f.categoryBits |= bits; });
}

void GB2Node::clrCollisionCategoryBits(unsigned short bits, const char* fixtureName)
{
    // The complement is computed as an int, so the cast brings it back to 16 bits. Clearing 0x0002
    // from 0x0007 leaves 0x0005.
    changeFilters(fixtureName, [bits](b2Filter& f) { f.categoryBits &= static_cast<uint16>(~bits); });
}

// Unless a shared non-zero group index decides, two fixtures collide only when each one's mask
// contains a category bit of the other, so clearing one side is enough to stop the pair.
void GB2Node::setCollisionMaskBits(unsigned short bits, const char* fixtureName)
{
    changeFilters(fixtureName, [bits](b2Filter& f) { f.maskBits = bits; });
}

void GB2Node::addCollisionMaskBits(unsigned short bits, const char* fixtureName)
{
    changeFilters(fixtureName, [bits](b2Filter& f) { f.maskBits |= bits; });
}

void GB2Node::clrCollisionMaskBits(unsigned short bits, const char* fixtureName)
{
    changeFilters(fixtureName, [bits](b2Filter& f) { f.maskBits &= static_cast<uint16>(~bits); });
}

void GB2Node::registerScriptHandlerContact(int type, const char* otherName, int handler)
{
    const char* kind = contactKind(type);
    if (!kind) return;
    GB2CollisionRegistry::Key key;
    // The key is built from the name the node has now. A node called hero registering a begin
    // handler against wall uses hero::beginContactWithwall, and nodes with the same name share
    // that entry. Renaming the node later does not move it, so unregister under the same name. An
    // overlong key is refused.
    if (!GB2CollisionRegistry::formatContactKey(key, nameForObject(), kind, otherName)) {
        CCLog("GB2Node::registerScriptHandlerContact: the names \"%s\" and \"%s\" make a contact key longer than %zu "
              "bytes; nothing registered",
              nameForObject(), otherName ? otherName : "", GB2CollisionRegistry::kMaxContactKeyLength);
        return;
    }
    GB2CollisionRegistry::sharedInstance()->registerCollisionLua(key, handler);
}

void GB2Node::unregisterScriptHandlerContact(int type, const char* otherName)
{
    // Cleared whatever the type, even one that is not a contact type. The registry entry is
    // removed only if a key can be formed, and a key too long to form was not registered in the
    // first place.
    m_scriptHandlerContact = 0;
    const char* kind = contactKind(type);
    if (!kind) return;
    GB2CollisionRegistry::Key key;
    if (GB2CollisionRegistry::formatContactKey(key, nameForObject(), kind, otherName)) {
        GB2CollisionRegistry::sharedInstance()->unregisterCollisionLua(key);
    }
}

void GB2Node::releaseBody()
{
    b2Body* body = _body;
    if (!body) return;
    // Forgotten first: Box2D reports the body's ending contacts from inside DestroyBody, and a handler reached from
    // there must find neither the node nor a body that is half gone.
    _body = nullptr;
    bodyOwners().erase(this);
    // Cleared only when it points at this node, since a borrowed body may carry user data set by
    // someone else. The body itself is destroyed in either case.
    if (body->GetUserData().pointer == this) body->GetUserData().pointer = nullptr;
    body->GetWorld()->DestroyBody(body);
    if (m_holdsBodyReference) {
        m_holdsBodyReference = false;
        // The reference is dropped through the pool and not at once, because it may be the last
        // one and callers such as init and detachFromWorld still read members after this returns.
        autorelease();
    }
}

void GB2Node::destroyBody()
{
    if (canChangeWorld("destroyBody")) releaseBody();
}

void GB2Node::deleteNow()
{
    // Tested before anything is taken apart, so a node deleted in a contact handler keeps its
    // picture as well as its body until the deletion is carried out. A node without a body is not
    // held back by the lock.
    if (_body && GB2WorldLock::isLocked(_body->GetWorld())) {
        m_deleteLater = true;
        return;
    }
    // Both halves clear their pointer, so a second call finds nothing left to do.
    if (m_ccNode) {
        m_ccNode->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_ccNode);
    }
    releaseBody();
}

void GB2Node::detachFromWorld()
{
    deleteNow();
    // A body that is still there means deleteNow was put off; the world is then kept, since the
    // node is still part of it.
    if (!_body) m_world = nullptr;
}

}  // namespace gbox2d

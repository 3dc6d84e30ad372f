#ifndef QV_GBOX2D_GB2NODE_H
#define QV_GBOX2D_GB2NODE_H

#include <string>

#include <box2d/b2_body.h>

#include "CCNode.h"
#include "sources/physics/GBox2D/GB2Object.h"

class CCAction;
class CCSpriteFrame;
class b2Fixture;
class b2World;
struct b2FixtureDef;

namespace gbox2d {

// One Box2D body bound to one display node, so that scripts treat a physical object as one thing. The GB2Node itself
// is never in the scene graph: its display node is, and the scene operations below are forwarded to it. The body's
// user data points back at the node; that is how the frame step and the contact routing find it.
//
// Ownership: the body holds one reference to its node, taken when the body is made for the node and dropped exactly
// once when the body goes (destroyBody, deleteNow, GB2Engine::deleteAllObjects). The node holds one reference to its
// display node. The destructor never touches the body.
//
// Units: body positions are in metres, display positions in points; the shared GB2Engine's ratio converts.
//
// Operations documented "needs a body" stop the program with the failed check "_body" when the node has none (a
// programming error). The other body operations do nothing and give 0, false or none without a body.
//
// Nothing is created or destroyed while the world is locked (inside contact handlers of the step): deleteNow then only
// sets the delete-later flag, and body creation, destroyBody, fixture changes, type, enabled state and transform
// changes are refused with a log line.
class GB2Node : public CCNode, public GB2Object {
public:
    static GB2Node* create();
    static GB2Node* createFromShapeNameandSprite(const char* shapeName, b2BodyType type, CCNode* display);
    static GB2Node* createWithDynamicBody(const char* shapeName, CCNode* display);
    static GB2Node* createWithStaticBody(const char* shapeName, CCNode* display);
    static GB2Node* createWithKinematicBody(const char* shapeName, CCNode* display);
    // A dynamic body without fixtures.
    static GB2Node* createWithNode(CCNode* display);
    // The node that owns body, or null when the body belongs to no live GB2Node.
    static GB2Node* nodeForBody(b2Body* body);
    // Nodes that borrow a body of world (setBody) drop it: the world is about to be destroyed.
    static void forgetBodiesOf(b2World* world);

    GB2Node();
    ~GB2Node() override;

    // Default fields and the shared engine's world. A node that had a body lets it go first (false, and nothing
    // changed, inside the world step).
    bool init() override;
    // Makes a body of the given type at the origin in the shared engine's world, keeps display (retained) and adds
    // the cached fixtures of shapeName when it is given. False without a world or while the world is locked.
    bool initWithShapeNameAndSprite(const char* shapeName, b2BodyType type, CCNode* display);

    // Forwarded to the display node.
    void setScale(float scale) override;
    void setVisible(bool visible) override;
    // Adds the display node to parent as a child (z order z truncated to an integer); nothing, with a log line, when
    // parent is the display node or lies below it.
    void setParent(CCNode* parent) override;
    void setParent(CCNode* parent, float z);
    // The display node must be a sprite; other display nodes, a null frame or an unknown name change nothing.
    void setDisplayFrame(CCSpriteFrame* frame);
    void setDisplayFrameNamed(const char* name);
    // Actions run on the display node; without one nothing runs and runAction gives null.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);

    virtual CCNode* getCCNode() { return m_ccNode; }
    virtual void setCCNode(CCNode* node);
    virtual bool getDeleteLater() { return m_deleteLater; }
    virtual void setDeleteLater(bool deleteLater) { m_deleteLater = deleteLater; }
    virtual bool getNeedUpdate() { return m_needUpdate; }
    virtual void setNeedUpdate(bool needUpdate) { m_needUpdate = needUpdate; }
    // The body's world; without a body, the world taken at init while it is still the engine's (a world deleted
    // since is never handed out).
    virtual b2World* getWorld();
    virtual void setWorld(b2World* world) { m_world = world; }
    virtual b2Body* getBody() { return _body; }
    // Adopts body as this node's body without taking a body reference; the caller keeps the ownership it had. Refused
    // (false, with a log line) for a body that belongs to another node, which would then hold a body destroyed through
    // this one, and while this node has a body of its own, which would be left behind pointing at this node.
    virtual bool setBody(b2Body* body);
    // Why setBody would refuse body, or null when it would adopt it.
    const char* setBodyRefusal(b2Body* body) const;
    virtual int getObjTag() { return m_objTag; }
    virtual void setObjTag(int tag) { m_objTag = tag; }
    virtual int getAnimPhase() { return m_animPhase; }
    virtual void setAnimPhase(int phase) { m_animPhase = phase; }
    virtual const char* getName() { return m_name.c_str(); }
    // Keeps a copy of the text; null gives the empty name.
    virtual void setName(const char* name);
    virtual int getScriptHandlerUpdate() { return m_scriptHandlerUpdate; }
    virtual void setScriptHandlerUpdate(int handler) { m_scriptHandlerUpdate = handler; }
    virtual int getScriptHandlerContact() { return m_scriptHandlerContact; }
    virtual void setScriptHandlerContact(int handler) { m_scriptHandlerContact = handler; }
    // Box2D CreateFixture; null without a body or while the world is locked.
    virtual b2Fixture* createFixture(b2FixtureDef* definition);
    // The display node takes the body's position x ratio and the rotation -(angle x 57.29578) degrees.
    virtual void updateCCFromPhysics(float dt);
    const char* nameForObject() override { return m_name.c_str(); }
    void setNameForObject(const char* name) { setName(name); }

    // Body shape and type.
    // Destroys every fixture; with a name, adds the cached fixtures of that shape and pins the display node's anchor
    // point to the shape's anchor point.
    void setBodyShape(const char* shapeName);
    void setBodyType(b2BodyType type);                                          // needs a body
    void setBodyAndType(const char* shapeName, b2BodyType type, const b2Vec2& position);  // needs a body
    void setDynamicBody(const char* shapeName, const b2Vec2& position);
    void setStaticBody(const char* shapeName, const b2Vec2& position);
    void setKinematicBody(const char* shapeName, const b2Vec2& position);
    b2Fixture* addFixture(b2FixtureDef* definition) { return createFixture(definition); }
    // Density-0 edge between two body points (metres).
    b2Fixture* addEdgeFrom(const b2Vec2& from, const b2Vec2& to);
    // Box centred on centre with half extents |corner - centre|; nothing when either extent is 0. Density in kg/m2:
    // a dynamic body needs some, or it has no mass and never moves.
    b2Fixture* addBoxFrom(const b2Vec2& centre, const b2Vec2& corner, float density = 0);
    // Circle of radius metres around centre (body coordinates); nothing when the radius is not positive.
    b2Fixture* addCircleAt(const b2Vec2& centre, float radius, float density = 0);
    // Logs once per node when its body is dynamic and has fixtures but no mass (all of them density 0): Box2D leaves
    // such a body asleep where it is. The engine's update asks before each world step.
    void warnIfMassless();

    // Position and motion.
    void setCCPosition(const CCPoint& position);       // needs a body
    CCPoint ccPosition();                              // the display node's position, (0, 0) without one
    void setPhysicsPosition(const b2Vec2& position);   // needs a body
    b2Vec2 physicsPosition();                          // needs a body
    void setTransform(const b2Vec2& position, float angle);  // needs a body; the display follows at the next step
    float angle();                                     // needs a body; radians
    void setAngle(float angle);
    b2Vec2 worldCenter();                              // needs a body
    float mass();                                      // needs a body
    float widthInM();
    void applyLinearImpulse(const b2Vec2& impulse, const b2Vec2& point);  // needs a body; wakes it
    void applyForce(const b2Vec2& force, const b2Vec2& point);            // needs a body; wakes it
    void setLinearVelocity(const b2Vec2& velocity);    // needs a body
    void setAngularVelocity(float velocity);
    b2Vec2 linearVelocity();
    float angularVelocity();
    void setLinearDamping(float damping);
    void setAngularDamping(float damping);
    bool isAwake();
    bool awake() { return isAwake(); }
    bool active();
    void setActive(bool active);                       // needs a body
    void setBullet(bool bullet);                       // needs a body
    void setFixedRotation(bool fixed);                 // needs a body

    // Collision filtering: set replaces, add ORs in, clr clears the bits, on every fixture or, with a name, on the
    // fixtures whose id equals it (fixtures without an id never match a name).
    void setCollisionCategoryBits(unsigned short bits, const char* fixtureName = nullptr);
    void addCollisionCategoryBits(unsigned short bits, const char* fixtureName = nullptr);
    void clrCollisionCategoryBits(unsigned short bits, const char* fixtureName = nullptr);
    void setCollisionMaskBits(unsigned short bits, const char* fixtureName = nullptr);
    void addCollisionMaskBits(unsigned short bits, const char* fixtureName = nullptr);
    void clrCollisionMaskBits(unsigned short bits, const char* fixtureName = nullptr);

    // Handlers. Contact handlers are per ordered pair of names and live in GB2CollisionRegistry: type 6..9 (begin,
    // end, pre, post) registers handler under "<this name>::<kind>ContactWith<otherName>"; other types do nothing.
    void registerScriptHandlerUpdate(int handler) { m_scriptHandlerUpdate = handler; }
    void unregisterScriptHandlerUpdate() { m_scriptHandlerUpdate = 0; }
    void registerScriptHandlerContact(int type, const char* otherName, int handler);
    void unregisterScriptHandlerContact(int type, const char* otherName);

    // Deletion. destroyBody destroys the body and drops the body's reference to this node. deleteNow also removes the
    // display node from its parent with cleanup and lets it go; inside the world step it only sets delete-later.
    void destroyBody();
    void deleteNow();
    // The engine's deleteAllObjects on one node: like deleteNow, but it also forgets the world.
    void detachFromWorld();

    int objectTag() { return m_objectTag; }
    void setObjectTag(int tag) { m_objectTag = tag; }

private:
    bool canChangeWorld(const char* operation);
    void releaseBody();
    template <class Change>
    void changeFilters(const char* fixtureName, Change change);

    CCNode* m_ccNode = nullptr;
    bool m_masslessWarned = false;
    bool m_deleteLater = false;
    bool m_needUpdate = true;
    b2World* m_world = nullptr;
    b2Body* _body = nullptr;
    int m_objTag = -1;
    int m_animPhase = 0;
    std::string m_name = "Common";
    int m_scriptHandlerUpdate = 0;
    int m_scriptHandlerContact = 0;
    int m_objectTag = 0;
    bool m_holdsBodyReference = false;
};

}  // namespace gbox2d

#endif

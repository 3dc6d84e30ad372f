#ifndef QV_GBOX2D_GB2ENGINE_H
#define QV_GBOX2D_GB2ENGINE_H

#include <box2d/b2_math.h>

#include "CCObject.h"
#include "sources/physics/GBox2D/LuaGBox2D.h"

class b2Contact;
class b2Fixture;
class b2World;
class CCEvent;
class CCScheduler;
class CCTouch;
struct b2ContactImpulse;
struct b2Manifold;

namespace gbox2d {

class GB2Node;
class GB2WorldContactListener;

// Owns the physics world and steps it once per frame from the director's scheduler (no fixed step, no sub-steps).
//
// Units: Box2D works in metres; nodes in points. The shared engine's pixel-to-metre ratio (default 32 points per
// metre) converts every position of the physics layer.
//
// Frame step (update): step the world, call the Step handler, and in Default mode walk the bodies (newest first):
// for each body that carries a GB2Node, run the node's update handler through the StepNode slot, copy the body's
// position and angle to the display node when its need-update flag is set, and after the walk delete every walked
// node whose delete-later flag is set. The walk works on a retained snapshot, so a handler may delete nodes (even all
// of them, or the world) without the walk touching freed memory; nodes whose body is gone are skipped.
//
// Nothing is created or destroyed while the world is locked (inside contact handlers, see GB2WorldLock): node
// deletion there is deferred to the end of the frame step, and deleteWorld refuses with a log line.
//
// The six script handlers are plain integers (0 = none): unregistering stores 0 and does not release the function.
class GB2Engine : public CCObject {
public:
    // The engine of the whole program, created by create() on first use and kept until purgeSharedInstance(). It is
    // stepped by the director's scheduler; when the director was rebuilt since, the engine moves to the new one.
    static GB2Engine* sharedInstance();
    // Destroys the shared engine with its world (tests and shutdown); the next sharedInstance() makes a new one.
    static void purgeSharedInstance();
    // A new engine with its own world, scheduled on the director's scheduler until it is destroyed. Autoreleased.
    static GB2Engine* create();
    ~GB2Engine() override;

    void update(float dt) override;

    virtual int getVelocityIterations() { return m_velocityIterations; }
    virtual void setVelocityIterations(int iterations) { m_velocityIterations = iterations; }
    virtual int getPositionIterations() { return m_positionIterations; }
    virtual void setPositionIterations(int iterations) { m_positionIterations = iterations; }
    virtual float getPtmRatio() { return m_ptmRatio; }
    // A ratio that is not a positive finite number is refused with a log line (it would divide by zero).
    virtual void setPtmRatio(float ratio);
    virtual b2World* getWorld() { return m_world; }
    // Stores the pointer and nothing else: the engine owns the new world from now on, and the new world has no
    // contact listener until setHandleMode(GB2HandleMode_Default).
    virtual void setWorld(b2World* world) { m_world = world; }
    virtual GB2WorldContactListener* getWorldContactListener() { return m_worldContactListener; }
    // The engine owns the listener and destroys the previous one; when the previous one was installed on the world,
    // the new one takes its place. Refused (the new one destroyed) inside a contact handler.
    virtual void setWorldContactListener(GB2WorldContactListener* listener);
    virtual int getScriptHandlerStep() { return m_handlerStep; }
    virtual void setScriptHandlerStep(int handler) { m_handlerStep = handler; }
    virtual int getScriptHandlerStepNode() { return m_handlerStepNode; }
    virtual void setScriptHandlerStepNode(int handler) { m_handlerStepNode = handler; }
    virtual int getScriptHandlerTouch() { return m_handlerTouch; }
    virtual void setScriptHandlerTouch(int handler) { m_handlerTouch = handler; }
    virtual int getScriptHandlerContact() { return m_handlerContact; }
    virtual void setScriptHandlerContact(int handler) { m_handlerContact = handler; }
    virtual int getScriptHandlerQuery() { return m_handlerQuery; }
    virtual void setScriptHandlerQuery(int handler) { m_handlerQuery = handler; }
    virtual int getScriptHandlerRayCast() { return m_handlerRayCast; }
    virtual void setScriptHandlerRayCast(int handler) { m_handlerRayCast = handler; }
    virtual GB2HandleMode getHandleMode() { return m_handleMode; }

    // Gravity in metres per second squared; (0, 0) without a world.
    void setGravity(const b2Vec2& gravity);
    b2Vec2 getGravity();
    void setSleep(bool allowSleeping);
    // Default creates the world contact listener if there is none (it holds no state, so a second Default keeps the
    // first) and installs it on the current world, if any. Switching back to Custom leaves the listener installed:
    // per-pair routing goes on, only node work stops.
    void setHandleMode(GB2HandleMode mode);

    // Deletes every node that has a body in the world (display node removed with cleanup, body destroyed, the body's
    // reference to the node dropped). Bodies without a node stay. Inside a contact handler the nodes are flagged
    // delete-later instead.
    void deleteAllObjects();
    // deleteAllObjects, then destroys the world and the world contact listener. Refused while the world is locked.
    void deleteWorld();
    // What must happen before world is destroyed, whoever destroys it (deleteWorld, or a script's delete of a world it
    // made): its nodes are deleted as deleteAllObjects does, nodes that borrow one of its bodies, textured sprites and
    // debug layers forget it, and the shared engine lets go of it if it is the engine's.
    static void forgetWorld(b2World* world);

    void registerScriptHandlerStep(int handler) { setScriptHandlerStep(handler); }
    void unregisterScriptHandlerStep() { setScriptHandlerStep(0); }
    void callScriptHandlerStep(float dt);
    void registerScriptHandlerStepNode(int handler) { setScriptHandlerStepNode(handler); }
    void unregisterScriptHandlerStepNode() { setScriptHandlerStepNode(0); }
    void callScriptHandlerStepNode(float dt, GB2Node* node);
    void registerScriptHandlerTouch(int handler) { setScriptHandlerTouch(handler); }
    void unregisterScriptHandlerTouch() { setScriptHandlerTouch(0); }
    // type 0..3 (began, moved, ended, cancelled); the handler gets the name, x, y, previous x and previous y in GL
    // coordinates and its integer result is returned. Other types call nothing and return 0.
    int callScriptHandlerTouch(int type, CCTouch* touch, CCEvent* event);
    void registerScriptHandlerContact(int handler) { setScriptHandlerContact(handler); }
    void unregisterScriptHandlerContact() { setScriptHandlerContact(0); }
    // type 6 or 7: (type, contact); 8: (8, contact, manifold); 9: (9, contact, impulse); other types call nothing.
    void callScriptHandlerContact(int type, b2Contact* contact, const b2Manifold* manifold,
                                  const b2ContactImpulse* impulse);
    void registerScriptHandlerQuery(int handler) { setScriptHandlerQuery(handler); }
    void unregisterScriptHandlerQuery() { setScriptHandlerQuery(0); }
    void callScriptHandlerQuery(b2Fixture* fixture);
    void registerScriptHandlerRayCast(int handler) { setScriptHandlerRayCast(handler); }
    void unregisterScriptHandlerRayCast() { setScriptHandlerRayCast(0); }
    // -1 without a handler (Box2D then ignores the fixture), else the handler's integer result.
    float callScriptHandlerRayCast(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction);

private:
    GB2Engine() = default;
    bool init();
    void stepNodes(b2World* world, float dt);
    static void deleteNodesOf(b2World* world);
    void followDirectorScheduler();

    int m_velocityIterations = 0;
    int m_positionIterations = 0;
    float m_ptmRatio = 0;
    b2World* m_world = nullptr;
    GB2WorldContactListener* m_worldContactListener = nullptr;
    int m_handlerStep = 0;
    int m_handlerStepNode = 0;
    int m_handlerTouch = 0;
    int m_handlerContact = 0;
    int m_handlerQuery = 0;
    int m_handlerRayCast = 0;
    GB2HandleMode m_handleMode = GB2HandleMode_Custom;
    CCScheduler* m_scheduler = nullptr;  // retained: the engine unschedules itself from it when destroyed
};

}  // namespace gbox2d

#endif

#ifndef QV_GBOX2D_GB2DEBUGDRAWLAYER_H
#define QV_GBOX2D_GB2DEBUGDRAWLAYER_H

#include <memory>

#include "CCLayer.h"

class b2World;

namespace gbox2d {

class GLESDebugDraw;

// A layer that draws a Box2D world on top of its own drawing: shapes, joints, bounding boxes, pairs and centres of
// mass (flags 31) in flat colours, through its own GLESDebugDraw (owned).
//
// Made with create(), the layer follows the shared GB2Engine's world: each draw uses the engine's current world, so a
// world deleted or replaced since is never touched, and no world draws nothing. Made with a world, it draws that
// world; when that world was the engine's, the layer lets it go as soon as the engine no longer has it. A world a script
// deletes tells the layer (GB2Engine::forgetWorld); any other world must outlive the layer or be taken away with
// setWorld(nullptr) first.
class GB2DebugDrawLayer : public CCLayer {
public:
    // The shared engine's world and ratio.
    static GB2DebugDrawLayer* create();
    static GB2DebugDrawLayer* create(b2World* world, float ratio);
    GB2DebugDrawLayer();
    ~GB2DebugDrawLayer() override;
    using CCLayer::init;
    bool init(b2World* world, float ratio);

    void draw() override;

    // The world drawn now (none when the engine has let go of it).
    b2World* getWorld();
    // A world of one's own: the layer stops following the engine.
    void setWorld(b2World* world);
    GLESDebugDraw* getDebugDraw() const { return m_debugDraw.get(); }
    // Every layer drawing world lets go of it (the world is about to be destroyed).
    static void forgetWorld(b2World* world);

private:
    void install(b2World* world);

    std::unique_ptr<GLESDebugDraw> m_debugDraw;
    b2World* m_world = nullptr;
    bool m_followsEngine = false;
    bool m_engineWorld = false;  // m_world was the engine's world when it was given
};

}  // namespace gbox2d

#endif

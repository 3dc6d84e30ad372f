/*
 * Draws a Box2D world as a scene layer and keeps the pointer to that world current. Drawing,
 * replacing and destroying go through getWorld, which first adopts the engine's present world or
 * lets go of a former one, depending on how the layer was made. A set of live layers lets
 * forgetWorld clear the pointer in each layer that holds a world about to go.
 */
#include "sources/physics/GBox2D/GB2DebugDrawLayer.h"

#include <unordered_set>

#include <box2d/b2_world.h>

#include "CCMatrixStack.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GLESDebugDraw.h"

namespace gbox2d {

namespace {

b2World* engineWorld()
{
    return GB2Engine::sharedInstance()->getWorld();
}

std::unordered_set<GB2DebugDrawLayer*>& liveLayers()
{
    static auto* layers = new std::unordered_set<GB2DebugDrawLayer*>();
    return *layers;
}

}  // namespace

GB2DebugDrawLayer::GB2DebugDrawLayer() { liveLayers().insert(this); }

void GB2DebugDrawLayer::forgetWorld(b2World* world)
{
    for (GB2DebugDrawLayer* layer : liveLayers()) {
        if (layer->m_world == world) layer->m_world = nullptr;
    }
}

GB2DebugDrawLayer* GB2DebugDrawLayer::create()
{
    GB2Engine* engine = GB2Engine::sharedInstance();
    GB2DebugDrawLayer* layer = create(engine->getWorld(), engine->getPtmRatio());
    // init ends in setWorld, which turns following off, so the flag can be set only after the
    // layer is built.
    if (layer) layer->m_followsEngine = true;
    return layer;
}

GB2DebugDrawLayer* GB2DebugDrawLayer::create(b2World* world, float ratio)
{
    return ccCreate<GB2DebugDrawLayer>([=](GB2DebugDrawLayer* layer) { return layer->init(world, ratio); });
}

bool GB2DebugDrawLayer::init(b2World* world, float ratio)
{
    if (!CCLayer::init()) return false;
    m_debugDraw = std::make_unique<GLESDebugDraw>(ratio);
    m_debugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit |
                          b2Draw::e_centerOfMassBit);
    setWorld(world);
    return true;
}

GB2DebugDrawLayer::~GB2DebugDrawLayer()
{
    liveLayers().erase(this);
    if (b2World* world = getWorld()) world->SetDebugDraw(nullptr);
}

b2World* GB2DebugDrawLayer::getWorld()
{
    if (m_followsEngine) {
        b2World* current = engineWorld();
        if (current != m_world) install(current);
    } else if (m_engineWorld && m_world != engineWorld()) {
        m_world = nullptr;  // the engine deleted or replaced it: it may be gone
        m_engineWorld = false;
    }
    return m_world;
}

void GB2DebugDrawLayer::setWorld(b2World* world)
{
    // Were following still on, the next getWorld would put the engine's world back in place of
    // this one.
    m_followsEngine = false;
    if (b2World* old = getWorld()) old->SetDebugDraw(nullptr);
    install(world);
}

void GB2DebugDrawLayer::install(b2World* world)
{
    m_world = world;
    m_engineWorld = world && world == engineWorld();
    if (world) world->SetDebugDraw(m_debugDraw.get());
}

void GB2DebugDrawLayer::draw()
{
    CCLayer::draw();
    b2World* world = getWorld();
    if (!world) return;
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    ccglPushMatrix();
    // The world holds one drawer, and another layer on the same world may have set its own or,
    // when destroyed, cleared it.
    world->SetDebugDraw(m_debugDraw.get());
    world->DebugDraw();
    ccglPopMatrix();
}

}  // namespace gbox2d

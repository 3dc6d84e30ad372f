/*
 * Draws each frame in two stages: first the objects' shadows are gathered in an off-screen
 * texture, then that texture, the objects and the light go to the screen in turn. A light has to
 * be set before the first object, because addObj hands the current light on to the new object. The
 * light and object pointers are plain ones, so they rely on the root's child list to keep those
 * nodes alive.
 */
#include "sources/plugin/EffectNodes/C2DSoftShadowRoot.h"

#include <cmath>

#include "CCDirector.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCSprite.h"
#include "ccMacros.h"

namespace ens {

C2DSoftShadowRoot* C2DSoftShadowRoot::create()
{
    return ccCreate<C2DSoftShadowRoot>([](C2DSoftShadowRoot* r) { return r->init(); });
}

bool C2DSoftShadowRoot::init()
{
    if (!CCNode::init()) return false;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // A fractional window side is rounded up, so 320.5 gives 321, and a side of 0 still gives a
    // texture 1 wide.
    m_shadowRT.reset(CCRenderTexture::create(std::max(1, static_cast<int>(std::ceil(win.width))),
                                             std::max(1, static_cast<int>(std::ceil(win.height)))));
    m_renderShadowProgram.reset(CGLProgramWithUnifos::create(
        nullptr, "res/plg/en/s/2DSoftShadow_renderShadow.fsh", {"u_objCount", "u_shadowDarkness"}));
    if (!m_shadowRT || !m_renderShadowProgram) return false;
    m_shadowRT->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_shadowRT->getSprite()->setShaderProgram(m_renderShadowProgram);
    // The shader's colour is added unscaled and the background is scaled by one minus its alpha.
    m_shadowRT->getSprite()->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    return true;
}

void C2DSoftShadowRoot::setLight(ClightNode* light)
{
    if (!light) {
        CCLog("C2DSoftShadowRoot: setLight needs a light (light)");
        return;
    }
    if (m_light) removeChild(m_light, true);
    m_light = light;
    addChild(light);
    // Each object holds its own light pointer, so all of them must leave the light just removed.
    for (C2DSoftShadowObj* obj : m_objList) obj->setLight(light);
}

void C2DSoftShadowRoot::addObj(C2DSoftShadowObj* obj)
{
    if (!obj || !m_light) {
        CCLog("C2DSoftShadowRoot: addObj needs an object and a light first (%s)", obj ? "light" : "obj");
        return;
    }
    obj->setLight(m_light);
    addChild(obj);
    m_objList.push_back(obj);
}

void C2DSoftShadowRoot::visit()
{
    if (!isVisible()) return;
    ccglPushMatrix();
    transform();
    for (C2DSoftShadowObj* obj : m_objList) obj->setIsDrawDebug(m_isDrawDebug);
    if (m_light) m_light->setIsDrawDebug(m_isDrawDebug);

    const int count = static_cast<int>(m_objList.size());
    m_shadowRT->beginWithClear(0, 0, 0, 1);
    for (C2DSoftShadowObj* obj : m_objList) {
        // With 4 objects each gets 0.25; an empty list never reaches this division.
        obj->setOneDivObjCount(1.0f / count);
        ccglPushMatrix();
        // Loaded, not multiplied: the world transform already contains the root's own, which
        // transform() has applied above.
        ccglLoadMatrix(CCMat4::fromAffine(obj->nodeToWorldTransform()));
        obj->drawShadow();
        ccglPopMatrix();
    }
    m_shadowRT->end();
    m_renderShadowProgram->use();
    m_renderShadowProgram->passUnifoValue1f("u_objCount", static_cast<float>(count));
    m_renderShadowProgram->passUnifoValue1f("u_shadowDarkness", m_shadowDarkness);
    ccglPushMatrix();
    // The texture's sprite is placed in window coordinates, so the root's transform must not move
    // it.
    ccglLoadIdentity();
    m_shadowRT->visit();
    ccglPopMatrix();

    for (C2DSoftShadowObj* obj : m_objList) obj->visit();
    if (m_light) m_light->visit();
    ccglPopMatrix();
}

}  // namespace ens

#ifndef QV_PLUGIN_EFFECTNODES_C2DSOFTSHADOWROOT_H
#define QV_PLUGIN_EFFECTNODES_C2DSOFTSHADOWROOT_H

#include <vector>

#include "CCNode.h"
#include "CCRenderTexture.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/C2DSoftShadowObj.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "sources/plugin/EffectNodes/ClightNode.h"

namespace ens {

// A scene of soft shadows: one light and the objects that cast shadows from it. Each frame every object's light mesh
// goes into a window-sized shadow texture, which is laid over what is drawn before the root, darkened by the shadow
// darkness (0 none, 1 black where no light reaches); then the objects and the light are drawn on top. The light and
// the objects are children of the root.
class C2DSoftShadowRoot : public CCNode {
public:
    static C2DSoftShadowRoot* create();
    bool init() override;
    // Replaces the light of the root and of every object; null is refused with a log line.
    void setLight(ClightNode* light);
    ClightNode* getLight() const { return m_light; }
    // Needs a light first; null is refused with a log line.
    void addObj(C2DSoftShadowObj* obj);
    void visit() override;
    void setShadowDarkness(float d) { m_shadowDarkness = d; }
    float getShadowDarkness() const { return m_shadowDarkness; }
    CCRenderTexture* getShadowRT() const { return m_shadowRT; }
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }
    int getObjCount() const { return static_cast<int>(m_objList.size()); }

private:
    CCStrongRef<CCRenderTexture> m_shadowRT;
    CCStrongRef<CGLProgramWithUnifos> m_renderShadowProgram;
    ClightNode* m_light = nullptr;
    std::vector<C2DSoftShadowObj*> m_objList;
    float m_shadowDarkness = 0.5f;
    bool m_isDrawDebug = false;
};

}  // namespace ens

#endif

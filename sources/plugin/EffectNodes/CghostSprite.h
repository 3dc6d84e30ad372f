#ifndef QV_PLUGIN_EFFECTNODES_CGHOSTSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CGHOSTSPRITE_H

#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"

class CCSpriteFrame;

namespace ens {

// A picture with a soft glow around it, blurred again every frame in two separable passes.
//
// The node is the reference's content size plus three filter radii (points) on every side. The reference is a hidden
// child; three render textures (A: the reference, B: A blurred across at downSample scale, C: B blurred down and
// merged with A) are owned by this sprite, which shows C. downSample is a fraction in (0, 1]: B is that fraction of
// the node's size; values outside are refused with a log line.
class CghostSprite : public CCSprite {
public:
    static CghostSprite* create(const char* file);
    ~CghostSprite() override;
    bool init(const char* file);
    bool init(CCSpriteFrame* frame);
    bool init(CCSprite* reference, float filterR, float downSample);
    void draw() override;
    // Rebuilds B at the new scale; false (nothing changed) for a value outside (0, 1].
    bool setDownSample(float downSample);
    float getDownSample() const { return m_downSample; }
    float getFilterR() const { return m_filterR; }
    CCSprite* getRefSprite() const { return m_refSprite; }

private:
    bool makeFilterTarget();
    void renderReference();
    void renderPass(CCRenderTexture* source, CCRenderTexture* target, CGLProgramWithUnifos* program, float scale);

    CCStrongRef<CCSprite> m_refSprite;
    CCStrongRef<CCRenderTexture> m_renderA, m_renderB, m_renderC;
    CCStrongRef<CGLProgramWithUnifos> m_programX, m_programY;
    float m_filterR = 16;
    float m_downSample = 0.5f;
};

}  // namespace ens

#endif

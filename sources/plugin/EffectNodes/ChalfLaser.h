#ifndef QV_PLUGIN_EFFECTNODES_CHALFLASER_H
#define QV_PLUGIN_EFFECTNODES_CHALFLASER_H

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "CCTexture2D.h"

namespace ens {

// One half of a laser beam: the beam picture stretched from start to end (parent space, points) and animated by two
// masks and two scrolling noise textures. PorN (1 or -1) tells which side of the beam's axis this half glows on; the
// light and glow factors scale the shader's core and halo colours; time runs in seconds and wraps at 10000.
class ChalfLaser : public CCSprite {
public:
    static ChalfLaser* create();
    ~ChalfLaser() override;
    bool init() override;
    void draw() override;
    void update(float dt) override;
    void setStart(const CCPoint& start);
    void setEnd(const CCPoint& end);
    // Places, turns and stretches the picture to run from start to end.
    void updateStartAndEnd();
    void setPorN(float porN) { m_PorN = porN; }

    CCStrongRef<CGLProgramWithUnifos> m_program;
    CCStrongRef<CCTexture2D> m_maskTex, m_maskTex2, m_noiseTex, m_noiseTex2;
    float m_highlight = 1;
    float m_time = 0;
    float m_PorN = 1;
    CCPoint m_start, m_end;
    float m_kLightColor = 1;
    float m_kGlowColor = 1;
    float m_noiseScale = 1;
};

}  // namespace ens

#endif

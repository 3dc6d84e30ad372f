#ifndef QV_PLUGIN_EFFECTNODES_CCOLORADJUSTSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CCOLORADJUSTSPRITE_H

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"

namespace ens {

// A picture drawn with its hue, saturation and lightness shifted ("u_dH" in turns of the colour wheel, "u_dS" and
// "u_dL" added to saturation and lightness, all 0 by default).
class CcolorAdjustSprite : public CCSprite {
public:
    static CcolorAdjustSprite* create(const char* file);
    ~CcolorAdjustSprite() override;
    // False (logged) when the picture or the shader cannot be loaded.
    bool init(const char* file);
    void draw() override;
    void setDH(float v) { m_dH = v; }
    float getDH() const { return m_dH; }
    void setDS(float v) { m_dS = v; }
    float getDS() const { return m_dS; }
    void setDL(float v) { m_dL = v; }
    float getDL() const { return m_dL; }

private:
    CCStrongRef<CGLProgramWithUnifos> m_program;
    float m_dH = 0, m_dS = 0, m_dL = 0;
};

}  // namespace ens

#endif

#ifndef QV_PLUGIN_EFFECTNODES_CNORMALMAPPEDSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CNORMALMAPPEDSPRITE_H

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "CCTexture2D.h"
#include "sources/plugin/EffectNodes/ClightSprite.h"

namespace ens {

// The surface colours of a normal-mapped sprite (0..1 components).
struct Cmaterial {
    ccColor4F m_diffuse = {1, 1, 1, 1};
    ccColor4F m_ambient = {0.5f, 0.5f, 0.5f, 1};
};

// A picture lit per pixel from its normal map by one light sprite, which may sit anywhere in the scene (its position
// is taken in this sprite's space at each draw). The sprite retains the normal map and the light; init makes a light
// of its own at (0, 0), which the caller places in the scene (it is not a child).
class CnormalMappedSprite : public CCSprite {
public:
    static CnormalMappedSprite* create(const char* file, const char* normalMapFile);
    ~CnormalMappedSprite() override;
    bool init(const char* file, const char* normalMapFile);
    void draw() override;
    // A null light is refused with a log line.
    void setLightSprite(normalMapped::ClightSprite* light);
    normalMapped::ClightSprite* getLightSprite() const { return m_lightSprite; }
    void setKBump(float k) { m_kBump = k; }
    float getKBump() const { return m_kBump; }
    Cmaterial& getMaterial() { return m_material; }

private:
    CCStrongRef<CCTexture2D> m_normalMap;
    CCStrongRef<normalMapped::ClightSprite> m_lightSprite;
    CCStrongRef<CGLProgramWithUnifos> m_program;
    Cmaterial m_material;
    float m_kBump = 1;
};

}  // namespace ens

#endif

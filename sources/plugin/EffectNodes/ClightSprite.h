#ifndef QV_PLUGIN_EFFECTNODES_CLIGHTSPRITE_H
#define QV_PLUGIN_EFFECTNODES_CLIGHTSPRITE_H

#include "CCSprite.h"
#include "ccTypes.h"

namespace ens {
namespace normalMapped {

// The light of normal-mapped sprites: a sprite (its picture shows where the light is) with a diffuse and an ambient
// colour (0..1 components) and a height z above the picture plane, in points.
class ClightSprite : public CCSprite {
public:
    static constexpr const char* kDefaultPicture = "res/plg/en/i/normalMapped.png";
    // Without a file the light shows the collection's own light picture.
    static ClightSprite* create(const char* file = kDefaultPicture);
    bool init(const char* file = kDefaultPicture);
    // Also tints the light's picture with the colour.
    void setDiffuse(const ccColor4F& diffuse);
    const ccColor4F& getDiffuse() const { return m_diffuse; }
    void setAmbient(const ccColor4F& ambient) { m_ambient = ambient; }
    const ccColor4F& getAmbient() const { return m_ambient; }
    void setZ(float z) { m_z = z; }
    float getZ() const { return m_z; }

private:
    ccColor4F m_diffuse = {1, 1, 1, 1};
    ccColor4F m_ambient = {1, 1, 1, 1};
    float m_z = 0;
};

}  // namespace normalMapped
}  // namespace ens

#endif

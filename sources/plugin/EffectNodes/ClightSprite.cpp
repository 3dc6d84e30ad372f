/*
 * Stores the light's colour at full precision and shows it as the sprite's tint.
 */
#include "sources/plugin/EffectNodes/ClightSprite.h"

#include "ccMacros.h"

namespace ens {
namespace normalMapped {

ClightSprite* ClightSprite::create(const char* file)
{
    return ccCreate<ClightSprite>([file](ClightSprite* s) { return s->init(file); });
}

bool ClightSprite::init(const char* file) { return file && initWithFile(file); }

void ClightSprite::setDiffuse(const ccColor4F& diffuse)
{
    m_diffuse = diffuse;
    // The tint is cut down to whole bytes, so 0.5 becomes 127; components must stay within 0..1 to
    // fit. Alpha does not affect it.
    setColor(ccc3(static_cast<GLubyte>(diffuse.r * 255), static_cast<GLubyte>(diffuse.g * 255),
                  static_cast<GLubyte>(diffuse.b * 255)));
}

}  // namespace normalMapped
}  // namespace ens

/*
 * Gives each fragment its random number before the sprite is initialised with the texture it is
 * handed.
 */
#include "sources/plugin/EffectNodes/Cfrag.h"

#include "ccMacros.h"
#include "sources/plugin/EffectNodes/ensMath.h"

namespace ens {

Cfrag* Cfrag::create(CCTexture2D* texture)
{
    return ccCreate<Cfrag>([texture](Cfrag* f) {
        f->m_randomNumber = randomInteger();
        return f->initWithTexture(texture);
    });
}

}  // namespace ens

#ifndef QV_PLUGIN_EFFECTNODES_CFRAG_H
#define QV_PLUGIN_EFFECTNODES_CFRAG_H

#include "CCSprite.h"

namespace ens {

// One square fragment of a shatter sprite, with the random number that varies how far it flies.
class Cfrag : public CCSprite {
public:
    static Cfrag* create(CCTexture2D* texture);
    long m_randomNumber = 0;
};

}  // namespace ens

#endif

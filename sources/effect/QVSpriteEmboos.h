#ifndef QV_QVSPRITEEMBOOS_H
#define QV_QVSPRITEEMBOOS_H

#include "sources/effect/QVFilterSprite.h"

// Embossing: the difference to the neighbour up and left, around mid-grey.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteEmboos : public QVFilterSprite {
public:
    static QVSpriteEmboos* create(const char* imageFile) { return createWithImageFile<QVSpriteEmboos>(imageFile); }

protected:
    QVFilterShaders shaders() const override;
};

#endif

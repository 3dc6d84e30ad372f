#ifndef QV_QVSPRITETRANSPARENT_H
#define QV_QVSPRITETRANSPARENT_H

#include "sources/effect/QVFilterSprite.h"

// The same as QVSpriteRemoveBK under a second name: black becomes transparent.
class QVSpriteTransparent : public QVFilterSprite {
public:
    static QVSpriteTransparent* create(const char* imageFile)
    {
        return createWithImageFile<QVSpriteTransparent>(imageFile);
    }

protected:
    QVFilterShaders shaders() const override;
};

#endif

#ifndef QV_QVSPRITEREMOVEBK_H
#define QV_QVSPRITEREMOVEBK_H

#include "sources/effect/QVFilterSprite.h"

// Black becomes transparent: each texel is divided by its largest colour component, which becomes its alpha, so
// other colours show at full intensity with their former intensity as opacity. The shader is built in.
class QVSpriteRemoveBK : public QVFilterSprite {
public:
    static QVSpriteRemoveBK* create(const char* imageFile) { return createWithImageFile<QVSpriteRemoveBK>(imageFile); }

    // The fragment stage shared with QVSpriteTransparent.
    static const char* const kFragmentSource;

protected:
    QVFilterShaders shaders() const override;
};

#endif

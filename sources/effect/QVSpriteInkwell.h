#ifndef QV_QVSPRITEINKWELL_H
#define QV_QVSPRITEINKWELL_H

#include "sources/effect/QVFilterSprite.h"

// Black and white through a tone curve: the luminance is looked up in "res/plg/effect/QVSpriteInkwell.png" (a
// picture 256 pixels wide; column n gives the grey for luminance n / 255), shared by every inkwell sprite.
class QVSpriteInkwell : public QVFilterSprite {
public:
    static QVSpriteInkwell* create(const char* imageFile) { return createWithImageFile<QVSpriteInkwell>(imageFile); }

protected:
    QVFilterShaders shaders() const override;
    void bindExtraAttributes(CCGLProgram* program) override;
    bool bindLookupTextures(CCGLProgram* program) override;
};

#endif

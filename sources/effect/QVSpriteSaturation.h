#ifndef QV_QVSPRITESATURATION_H
#define QV_QVSPRITESATURATION_H

#include "sources/effect/QVFilterSprite.h"

// Mixes the colour with its luminance: 0 is grey, 1 leaves it, above 1 saturates.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteSaturation : public QVFilterSprite {
public:
    static QVSpriteSaturation* create(const char* imageFile) { return createWithImageFile<QVSpriteSaturation>(imageFile); }
    void configFilter(float value) { saturation = value; }

    GLint saturationUniform = -1;
    float saturation = 1.0f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

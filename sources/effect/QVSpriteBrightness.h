#ifndef QV_QVSPRITEBRIGHTNESS_H
#define QV_QVSPRITEBRIGHTNESS_H

#include "sources/effect/QVFilterSprite.h"

// Multiplies the colour by `brightness` (1 leaves the picture as it is).
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteBrightness : public QVFilterSprite {
public:
    static QVSpriteBrightness* create(const char* imageFile) { return createWithImageFile<QVSpriteBrightness>(imageFile); }
    void configFilter(float value) { brightness = value; }

    GLint brightnessUniform = -1;
    float brightness = 1.0f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

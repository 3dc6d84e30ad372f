#ifndef QV_QVSPRITEHUE_H
#define QV_QVSPRITEHUE_H

#include "sources/effect/QVFilterSprite.h"

// Turns the hue by `hue` full turns around the grey axis (0 and 1 leave it).
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteHue : public QVFilterSprite {
public:
    static QVSpriteHue* create(const char* imageFile) { return createWithImageFile<QVSpriteHue>(imageFile); }
    void configFilter(float value) { hue = value; }

    GLint hueAdjustUniform = -1;
    float hue = 1.0f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

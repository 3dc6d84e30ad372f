#ifndef QV_QVSPRITEVIGNETTE_H
#define QV_QVSPRITEVIGNETTE_H

#include "sources/effect/QVFilterSprite.h"

// Darkens towards the corners: full colour up to a distance `vignetteStart` from the centre (in
// texture coordinates), black from `vignetteEnd` on, linear between.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteVignette : public QVFilterSprite {
public:
    static QVSpriteVignette* create(const char* imageFile) { return createWithImageFile<QVSpriteVignette>(imageFile); }
    void configFilter(float start, float end)
    {
        vignetteStart = start;
        vignetteEnd = end;
    }

    GLint vignetteStartUniform = -1;
    GLint vignetteEndUniform = -1;
    float vignetteStart = 1.0f;
    float vignetteEnd = 1.0f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

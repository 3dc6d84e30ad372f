#ifndef QV_QVSPRITEEXPOSURE_H
#define QV_QVSPRITEEXPOSURE_H

#include "sources/effect/QVFilterSprite.h"

// Exposure in stops: the colour times 2 to the power `exposure` - 1 (1 leaves it).
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteExposure : public QVFilterSprite {
public:
    static QVSpriteExposure* create(const char* imageFile) { return createWithImageFile<QVSpriteExposure>(imageFile); }
    void configFilter(float value) { exposure = value; }

    GLint exposureUniform = -1;
    float exposure = 1.0f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

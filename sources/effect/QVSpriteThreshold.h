#ifndef QV_QVSPRITETHRESHOLD_H
#define QV_QVSPRITETHRESHOLD_H

#include "sources/effect/QVFilterSprite.h"

// White where the luminance reaches `threshold`, black below; alpha is kept.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteThreshold : public QVFilterSprite {
public:
    static QVSpriteThreshold* create(const char* imageFile) { return createWithImageFile<QVSpriteThreshold>(imageFile); }

    GLint thresholdLocation = -1;
    float threshold = 0.8f;

protected:
    QVFilterShaders shaders() const override;
    void bindExtraAttributes(CCGLProgram* program) override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

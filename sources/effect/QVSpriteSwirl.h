#ifndef QV_QVSPRITESWIRL_H
#define QV_QVSPRITESWIRL_H

#include "sources/effect/QVFilterSprite.h"

// Turns the picture around `center` by up to `angle` radians at the centre, falling to nothing at
// `radius`. `threshold` and `thresholdLocation` are kept for scripts; drawing does not use them.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteSwirl : public QVFilterSprite {
public:
    static QVSpriteSwirl* create(const char* imageFile) { return createWithImageFile<QVSpriteSwirl>(imageFile); }

    GLint thresholdLocation = -1;
    GLint radiusUniform = -1;
    GLint centerUniform = -1;
    GLint angleUniform = -1;
    float threshold = 0.0f;
    CCPoint center = CCPoint(0.4f, 0.3f);
    float radius = 0.1f;
    float angle = 0.9f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

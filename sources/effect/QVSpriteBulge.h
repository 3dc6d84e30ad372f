#ifndef QV_QVSPRITEBULGE_H
#define QV_QVSPRITEBULGE_H

#include "sources/effect/QVFilterSprite.h"

// Magnifies the picture around `center` (texture coordinates) within `radius`; `bulgeScale` is
// how strongly (0 leaves it, 1 at most).
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteBulge : public QVFilterSprite {
public:
    static QVSpriteBulge* create(const char* imageFile) { return createWithImageFile<QVSpriteBulge>(imageFile); }

    GLint radiusUniform = -1;
    GLint centerUniform = -1;
    GLint scaleUniform = -1;
    CCPoint center = CCPoint(0.4f, 0.3f);
    float radius = 0.5f;
    float bulgeScale = 0.5f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

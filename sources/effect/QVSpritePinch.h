#ifndef QV_QVSPRITEPINCH_H
#define QV_QVSPRITEPINCH_H

#include "sources/effect/QVFilterSprite.h"

// Pulls the picture in towards `center` within `radius` (negative `pinchScale`) or pushes it out
// (positive).
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpritePinch : public QVFilterSprite {
public:
    static QVSpritePinch* create(const char* imageFile) { return createWithImageFile<QVSpritePinch>(imageFile); }

    GLint radiusUniform = -1;
    GLint centerUniform = -1;
    GLint scaleUniform = -1;
    CCPoint center = CCPoint(0.5f, 0.5f);
    float radius = 0.5f;
    float pinchScale = -0.6f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

#ifndef QV_QVSPRITESPHEREREFRACTION_H
#define QV_QVSPRITESPHEREREFRACTION_H

#include "sources/effect/QVFilterSprite.h"

// The picture seen through a glass ball at `center` of `radius`, refracted by
// `refractiveIndex`; `aspectRatio` is the picture's height over its width; outside the ball nothing is drawn.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteSphereRefraction : public QVFilterSprite {
public:
    static QVSpriteSphereRefraction* create(const char* imageFile) { return createWithImageFile<QVSpriteSphereRefraction>(imageFile); }

    GLint radiusUniform = -1;
    GLint centerUniform = -1;
    GLint aspectRatioUniform = -1;
    GLint refractiveIndexUniform = -1;
    CCPoint center = CCPoint(0.5f, 0.5f);
    float radius = 0.3f;
    float aspectRatio = 0.89f;
    float refractiveIndex = 0.51f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

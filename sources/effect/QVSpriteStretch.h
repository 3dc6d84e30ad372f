#ifndef QV_QVSPRITESTRETCH_H
#define QV_QVSPRITESTRETCH_H

#include "sources/effect/QVFilterSprite.h"

// Stretches the picture away from `center`: near the centre it is magnified twice, towards the
// edges less.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteStretch : public QVFilterSprite {
public:
    static QVSpriteStretch* create(const char* imageFile) { return createWithImageFile<QVSpriteStretch>(imageFile); }

    GLint centerUniform = -1;
    CCPoint center = CCPoint(0.5f, 0.5f);

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

#ifndef QV_QVSPRITENOSTALGIA_H
#define QV_QVSPRITENOSTALGIA_H

#include "sources/effect/QVFilterSprite.h"

// Sepia toning: the colour mixed with its sepia tone by `intensity` (0 leaves it).
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteNostalgia : public QVFilterSprite {
public:
    static QVSpriteNostalgia* create(const char* imageFile) { return createWithImageFile<QVSpriteNostalgia>(imageFile); }

    float intensity = 0.0f;
    GLint intensityUniform = -1;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

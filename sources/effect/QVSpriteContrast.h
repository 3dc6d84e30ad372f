#ifndef QV_QVSPRITECONTRAST_H
#define QV_QVSPRITECONTRAST_H

#include "sources/effect/QVFilterSprite.h"

// Scales the colour's distance from mid-grey by `contrast` (1 leaves it).
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteContrast : public QVFilterSprite {
public:
    static QVSpriteContrast* create(const char* imageFile) { return createWithImageFile<QVSpriteContrast>(imageFile); }
    void configFilter(float value) { contrast = value; }

    GLint contrastUniform = -1;
    float contrast = 1.0f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

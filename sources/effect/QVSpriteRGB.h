#ifndef QV_QVSPRITERGB_H
#define QV_QVSPRITERGB_H

#include "sources/effect/QVFilterSprite.h"

// Multiplies red, green and blue by their own factors.
// Parameters are uploaded at every draw; see QVFilterSprite.
class QVSpriteRGB : public QVFilterSprite {
public:
    static QVSpriteRGB* create(const char* imageFile) { return createWithImageFile<QVSpriteRGB>(imageFile); }
    void configFilter(float r, float g, float b)
    {
        red = r;
        green = g;
        blue = b;
    }

    GLint redUniform = -1;
    GLint greenUniform = -1;
    GLint blueUniform = -1;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

#ifndef QV_QVMIXTUREEFFECT_H
#define QV_QVMIXTUREEFFECT_H

#include "sources/effect/QVFilterSprite.h"

#define QVMIXTUREEFFECT_GLSL_POSITION_BEGIN 10

// A sprite with a built-in shader of three modes: 0 a colour matrix (four rows), 1 an outline in the sprite's colour
// around the opaque region (transparent texels next to an opaque one), 2 relief (emboss, mid-grey where flat).
// The rows, the texture size and the mode reach the shader as constant vertex attributes 10 to 15, so a draw looks up
// no uniform; a device with fewer than 16 vertex attributes is reported once in the log and draws the rows as 0.
// The sprite owns its program (see QVFilterSprite). Render thread only.
class QVMixtureEffect : public QVFilterSprite {
public:
    static QVMixtureEffect* create(const char* imageFile);

    // Sprite initialisation, the texture's pixel size, the program.
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) override;
    using QVFilterSprite::initWithTexture;

    void setccc4fValue(ccColor4F& colour, float r, float g, float b, float a);
    // Mode 0 with red, green and blue scaled by max(0, rate).
    void setLightRate(float rate);
    // Mode 0, grey (on) or the identity (off).
    void setBlackWhitePic(bool on);
    // On: mode 1 with `colour` as the sprite's colour; off: mode 0, rows kept.
    void setOutLine(const ccColor3B& colour, bool on);
    void setRelief() { mode = 2; }

    ccColor4F redRow{1, 0, 0, 0};
    ccColor4F greenRow{0, 1, 0, 0};
    ccColor4F blueRow{0, 0, 1, 0};
    ccColor4F alphaRow{0, 0, 0, 1};
    float mode = 1;
    float texSize[2] = {10, 10};

protected:
    QVFilterShaders shaders() const override;
    void bindExtraAttributes(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
};

#endif

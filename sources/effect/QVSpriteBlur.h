#ifndef QV_QVSPRITEBLUR_H
#define QV_QVSPRITEBLUR_H

#include "sources/effect/QVFilterSprite.h"

// A Gaussian blur of the sprite's texture, its weights computed on the CPU when the radius changes (setBlurSize),
// never per frame. The fragment stage, "res/plg/effect/QVSpriteBlur.fsh", sums the samples at up to _samplingRadius
// texels (at most 10) in each direction with the weights _cons * exp((dx^2 + dy^2) * _scale), in the pattern the
// weight sum _weightSum counts, and divides by it; "substract" carries (_samplingRadius, _scale, _cons, _weightSum)
// and "blurSize" the size of one texel in texture coordinates.
//
// On "event_come_to_foreground" (the context was re-created) listenBackToForeground rebuilds the program and resets
// both radii to 0, so the next setBlurSize recomputes the weights even for the old radius.
class QVSpriteBlur : public QVFilterSprite {
public:
    static QVSpriteBlur* create(const char* imageFile) { return createWithImageFile<QVSpriteBlur>(imageFile); }

    // The radius in texels, truncated toward zero; 0 or less draws the picture unblurred.
    void setBlurSize(float size);
    // Builds (or rebuilds) the program, then resets the radii and the texel size.
    bool initProgram();
    void listenBackToForeground(CCObject* sender);

    CCPoint blur_;
    GLfloat sub_[4] = {0, 0, 0, 0};
    int _blurRadius = 0;
    int _samplingRadius = 0;
    float _scale = 0;
    float _cons = 0;
    float _weightSum = 0;
    float blurLevel = 0;  // kept for scripts; drawing does not read it
    GLint blurLocation = -1;
    GLint subLocation = -1;

protected:
    QVFilterShaders shaders() const override;
    void lookUpUniforms(CCGLProgram* program) override;
    void uploadUniforms(CCGLProgram* program) override;
    void contextRecreated(CCObject* sender) override { listenBackToForeground(sender); }
};

#endif

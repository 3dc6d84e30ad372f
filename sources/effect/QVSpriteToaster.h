#ifndef QV_QVSPRITETOASTER_H
#define QV_QVSPRITETOASTER_H

#include "sources/effect/QVFilterSprite.h"

// A warm, burnt look from five lookup pictures shared by every toaster sprite: a metal texture ("...Metal.png"), a
// soft-light table ("...SoftLight.png", 256 x 1), per-channel tone curves ("...Curves.png", 256 x 1), a warm overlay
// keyed by distance from the centre and luminance ("...OverlayMapWarm.png", 256 x 256) and a colour shift
// ("...ColorShift.png", 256 x 1), all under "res/plg/effect/QVSpriteToaster". Draws under the blend function that is
// current, not the sprite's.
class QVSpriteToaster : public QVFilterSprite {
public:
    static QVSpriteToaster* create(const char* imageFile) { return createWithImageFile<QVSpriteToaster>(imageFile); }

protected:
    QVFilterShaders shaders() const override;
    void bindExtraAttributes(CCGLProgram* program) override;
    bool bindLookupTextures(CCGLProgram* program) override;
    bool appliesBlendFunc() const override { return false; }
};

#endif

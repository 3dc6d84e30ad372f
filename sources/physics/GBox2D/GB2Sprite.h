#ifndef QV_GBOX2D_GB2SPRITE_H
#define QV_GBOX2D_GB2SPRITE_H

#include "sources/physics/GBox2D/GB2Node.h"

namespace gbox2d {

// A GB2Node whose display node is a sprite made from spriteName: "#name" names a frame of the sprite-frame cache,
// anything else an image file. A sprite that cannot be made (missing file or frame) leaves the node without a display
// node; the body is made all the same.
class GB2Sprite : public GB2Node {
public:
    static GB2Sprite* create();
    static GB2Sprite* createWithSpriteBody(const char* shapeName, b2BodyType type, const char* spriteName);
    static GB2Sprite* createWithSpriteDynamicBody(const char* shapeName, const char* spriteName);
    static GB2Sprite* createWithSpriteStaticBody(const char* shapeName, const char* spriteName);
    static GB2Sprite* createWithSpriteKinematicBody(const char* shapeName, const char* spriteName);
    ~GB2Sprite() override;

    bool initWithSpriteCommonBody(const char* shapeName, b2BodyType type, const char* spriteName);
    bool initWithSpriteDynamicBody(const char* shapeName, const char* spriteName);
    bool initWithSpriteStaticBody(const char* shapeName, const char* spriteName);
    bool initWithSpriteKinematicBody(const char* shapeName, const char* spriteName);
};

}  // namespace gbox2d

#endif

/*
 * Builds a physics node together with its sprite. The create calls that take a shape name end in
 * createWithSpriteBody, which runs initWithSpriteCommonBody and returns an autoreleased object, or
 * null if that fails. The init turns the sprite name into a sprite and passes it on to the
 * inherited initWithShapeNameAndSprite.
 */
#include "sources/physics/GBox2D/GB2Sprite.h"

#include "CCSprite.h"

namespace gbox2d {

namespace {

CCSprite* spriteNamed(const char* spriteName)
{
    // No name means no sprite; the null goes on to the init in its place.
    if (!spriteName || !*spriteName) return nullptr;
    // The # is a marker and not part of the name: "#hero.png" looks up the frame "hero.png".
    if (spriteName[0] == '#') return CCSprite::createWithSpriteFrameName(spriteName + 1);
    return CCSprite::create(spriteName);
}

}  // namespace

GB2Sprite* GB2Sprite::create()
{
    auto* sprite = new GB2Sprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
}

GB2Sprite* GB2Sprite::createWithSpriteBody(const char* shapeName, b2BodyType type, const char* spriteName)
{
    auto* sprite = new GB2Sprite();
    if (!sprite->initWithSpriteCommonBody(shapeName, type, spriteName)) {
        // Drops the one reference that new gave, which destroys the object; it was not
        // autoreleased yet, so nothing releases it twice.
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

GB2Sprite* GB2Sprite::createWithSpriteDynamicBody(const char* shapeName, const char* spriteName)
{
    return createWithSpriteBody(shapeName, b2_dynamicBody, spriteName);
}

GB2Sprite* GB2Sprite::createWithSpriteStaticBody(const char* shapeName, const char* spriteName)
{
    return createWithSpriteBody(shapeName, b2_staticBody, spriteName);
}

GB2Sprite* GB2Sprite::createWithSpriteKinematicBody(const char* shapeName, const char* spriteName)
{
    return createWithSpriteBody(shapeName, b2_kinematicBody, spriteName);
}

GB2Sprite::~GB2Sprite() = default;

bool GB2Sprite::initWithSpriteCommonBody(const char* shapeName, b2BodyType type, const char* spriteName)
{
    return initWithShapeNameAndSprite(shapeName, type, spriteNamed(spriteName));
}

bool GB2Sprite::initWithSpriteDynamicBody(const char* shapeName, const char* spriteName)
{
    return initWithSpriteCommonBody(shapeName, b2_dynamicBody, spriteName);
}

bool GB2Sprite::initWithSpriteStaticBody(const char* shapeName, const char* spriteName)
{
    return initWithSpriteCommonBody(shapeName, b2_staticBody, spriteName);
}

bool GB2Sprite::initWithSpriteKinematicBody(const char* shapeName, const char* spriteName)
{
    return initWithSpriteCommonBody(shapeName, b2_kinematicBody, spriteName);
}

}  // namespace gbox2d

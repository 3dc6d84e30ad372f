/*
 * Builds a filter sprite from shader texts handed in by the caller. The texts are stored in the
 * sprite first, and shaders() later hands them to the base class.
 */
#include "sources/effect/QVSpriteColor.h"

#include "CCTexture2D.h"
#include "CCTextureCache.h"

QVSpriteColor* QVSpriteColor::create(const char* imageFile, const char* vertexShaderSource,
                                     const char* fragmentShaderSource)
{
    return ccCreate<QVSpriteColor>([&](QVSpriteColor* sprite) {
        return sprite->initWithFile(imageFile, vertexShaderSource, fragmentShaderSource);
    });
}

bool QVSpriteColor::initWithFile(const char* imageFile, const char* vertexShaderSource,
                                 const char* fragmentShaderSource)
{
    // A null file name is treated like a picture that failed to load: init returns false.
    CCTexture2D* texture = imageFile ? CCTextureCache::sharedTextureCache()->addImage(imageFile) : nullptr;
    if (!texture) return false;
    const CCSize size = texture->getContentSize();
    return initWithTexture(texture, CCRect(0, 0, size.width, size.height), vertexShaderSource, fragmentShaderSource);
}

bool QVSpriteColor::initWithTexture(CCTexture2D* texture, const CCRect& rect, const char* vertexShaderSource,
                                    const char* fragmentShaderSource)
{
    // Stored before the base init so that shaders() has them when the program is built; null
    // becomes an empty text, as std::string cannot be built from null.
    m_vertexSource = vertexShaderSource ? vertexShaderSource : "";
    m_fragmentSource = fragmentShaderSource ? fragmentShaderSource : "";
    return QVFilterSprite::initWithTexture(texture, rect, false);
}

QVFilterShaders QVSpriteColor::shaders() const
{
    // These pointers stay valid only while the sprite lives and both strings are unchanged.
    return QVFilterShaders::sources(m_vertexSource.c_str(), m_fragmentSource.c_str());
}

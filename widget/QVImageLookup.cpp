/*
 * Guards the shared texture and sprite-frame caches against null and empty names; a texture may be
 * loaded here, whereas a frame must already be registered.
 */
#include "widget/QVImageLookup.h"

#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"

namespace qvframework {
namespace widget {

CCTexture2D* textureNamed(const char* file)
{
    return file && *file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
}

CCSpriteFrame* frameNamed(const char* name)
{
    return name && *name ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) : nullptr;
}

}  // namespace widget
}  // namespace qvframework

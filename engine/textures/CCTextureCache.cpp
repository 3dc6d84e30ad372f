/*
 * Keeps one texture per key so that repeated requests share a single GL upload. addImage resolves
 * a path, looks it up and only then decodes the file, while addUIImage does the same for an image
 * already in memory. The reference each texture is created with becomes the cache's own, and the
 * remove methods give it back, so a texture retained elsewhere outlives its entry. Reloading is
 * passed on to CCTexture2D, which also knows the textures outside this map.
 */
#include "CCTextureCache.h"

#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCTexture2D.h"

namespace {

// Returns a reference to the pointer itself, so that creating and purging change the same
// variable.
CCTextureCache*& sharedInstance()
{
    static CCTextureCache* cache = nullptr;
    return cache;
}

}  // namespace

CCTextureCache* CCTextureCache::sharedTextureCache()
{
    CCTextureCache*& cache = sharedInstance();
    if (!cache) cache = new CCTextureCache();
    return cache;
}

void CCTextureCache::purgeSharedTextureCache()
{
    CCTextureCache*& cache = sharedInstance();
    delete cache;
    // Reset so that the next sharedTextureCache() call builds a new, empty cache.
    cache = nullptr;
}

CCTextureCache::~CCTextureCache() { removeAllTextures(); }

CCTexture2D* CCTextureCache::addImage(const char* path)
{
    if (!path || !*path) return nullptr;
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
    auto cached = m_textures.find(fullPath);
    if (cached != m_textures.end()) return cached->second;
    CCImage image;
    if (!image.initWithImageFile(fullPath.c_str())) {
        CCLog("CCTextureCache: cannot load %s", path);
        return nullptr;
    }
    CCTexture2D* texture = new CCTexture2D();
    if (!texture->initWithImage(&image)) {
        CCLog("CCTextureCache: cannot make a texture of %s", path);
        // Gives back the creation reference, as the texture never enters the map.
        texture->release();
        return nullptr;
    }
    // Must follow initWithImage, which clears the source file. It also drops the pixel copy made
    // there, so file textures do not keep their pixels in main memory.
    texture->rememberSourceFile(fullPath);
    m_textures[fullPath] = texture;
    return texture;
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key)
{
    if (key) {
        // The lookup also tries the key as a file path, so a key that resolves to an already
        // loaded file returns that file's texture and the image is ignored.
        auto cached = find(key);
        if (cached != m_textures.end()) return cached->second;
    }
    CCTexture2D* texture = new CCTexture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    if (!key) return static_cast<CCTexture2D*>(texture->autorelease());
    m_textures[key] = texture;
    return texture;
}

std::map<std::string, CCTexture2D*>::const_iterator CCTextureCache::find(const char* key) const
{
    if (!key) return m_textures.end();
    // The literal key comes first, because addUIImage stores keys unresolved while addImage stores
    // full paths.
    auto found = m_textures.find(key);
    if (found != m_textures.end()) return found;
    return m_textures.find(CCFileUtils::sharedFileUtils()->fullPathForFilename(key));
}

CCTexture2D* CCTextureCache::textureForKey(const char* key) const
{
    auto found = find(key);
    return found == m_textures.end() ? nullptr : found->second;
}

void CCTextureCache::removeTexture(CCTexture2D* texture)
{
    // The map is ordered by key, so finding a texture means walking all entries. erase returns the
    // next iterator, which keeps the walk valid.
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void CCTextureCache::removeTextureForKey(const char* key)
{
    auto found = find(key);
    if (found == m_textures.end()) return;
    found->second->release();
    m_textures.erase(found);
}

void CCTextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->isSingleReference()) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void CCTextureCache::removeAllTextures()
{
    // Textures still retained elsewhere live on outside the cache; adding the same path again then
    // makes a second texture.
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

void CCTextureCache::reloadAllTextures() { CCTexture2D::reloadAllLiveTextures(); }

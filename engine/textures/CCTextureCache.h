#ifndef QV_CCTEXTURECACHE_H
#define QV_CCTEXTURECACHE_H

#include <map>
#include <string>

class CCImage;
class CCTexture2D;

// Shared textures by key. Files are keyed by their full path (resolved through CCFileUtils), so "a.png" and the path
// it resolves to name the same entry. The cache holds one reference to each texture; a returned texture stays valid
// while it is cached, and whoever keeps it longer retains it.
class CCTextureCache {
public:
    static CCTextureCache* sharedTextureCache();
    // Releases every texture and drops the shared cache.
    static void purgeSharedTextureCache();
    ~CCTextureCache();

    // The cached texture of the file, or a new one decoded from it (PNG or JPEG). Null, with a log line, for a missing
    // or undecodable file; failures are not cached, so a file that appears later loads then.
    CCTexture2D* addImage(const char* path);
    // A texture made from the image, stored under key when one is given (an existing entry is returned as it is).
    // Without a key the texture is not cached and comes back autoreleased.
    CCTexture2D* addUIImage(CCImage* image, const char* key);

    // Null when nothing is stored under the key (taken as given, then as a resolved file path).
    CCTexture2D* textureForKey(const char* key) const;
    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* key);
    // Drops the textures nobody else holds (the cache's reference is the only one left).
    void removeUnusedTextures();
    void removeAllTextures();

    // After the context is re-created: rebuilds every live texture (cached or not) from its file or its data copy.
    void reloadAllTextures();

private:
    CCTextureCache() = default;
    std::map<std::string, CCTexture2D*>::const_iterator find(const char* key) const;

    std::map<std::string, CCTexture2D*> m_textures;
};

#endif

#ifndef QV_CCSPRITEFRAMECACHE_H
#define QV_CCSPRITEFRAMECACHE_H

#include <string>
#include <unordered_map>
#include <unordered_set>

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

// Sprite frames by name, loaded from sheet property lists or added one by one. The cache retains its frames.
//
// A sheet is a property list with a "frames" dictionary (frame name -> description) and an optional "metadata"
// dictionary holding "format" (0 when absent) and the texture file ("textureFileName", else "realTextureFileName",
// taken relative to the sheet's folder; without either, the sheet's own name with the extension ".png"). Frame
// descriptions by format:
//   0:    "x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight" (numbers);
//   1, 2: "frame" ("{{x,y},{w,h}}"), "offset" ("{x,y}"), "sourceSize" ("{w,h}"), and in format 2 "rotated";
//   3:    "textureRect", "spriteSize", "spriteOffset", "spriteSourceSize", "textureRotated", and "aliases" (an array
//         of other names for the same frame).
// A name already in the cache keeps its frame. Each sheet file is read once; removing frames lets it be read again.
class CCSpriteFrameCache {
public:
    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();
    ~CCSpriteFrameCache();

    // False, with a log line, when the sheet or its texture cannot be read or its format is unknown; true also when
    // the sheet was read before.
    bool addSpriteFramesWithFile(const char* plist);
    bool addSpriteFramesWithFile(const char* plist, const char* textureFile);
    bool addSpriteFramesWithFile(const char* plist, CCTexture2D* texture);
    // Replaces any frame stored under the name.
    void addSpriteFrame(CCSpriteFrame* frame, const char* name);

    // Null, with one log line, for an unknown name.
    CCSpriteFrame* spriteFrameByName(const char* name);

    void removeSpriteFrameByName(const char* name);
    void removeSpriteFrames();
    // Drops the frames that nobody but the cache holds.
    void removeUnusedSpriteFrames();
    // Drops the frames that the sheet names.
    void removeSpriteFramesFromFile(const char* plist);

private:
    CCSpriteFrameCache() = default;
    bool addFramesFromDictionary(CCDictionary* sheet, CCTexture2D* texture, const std::string& label);
    void addAliases(CCDictionary* description, const std::string& name);
    void eraseFrame(const std::string& name);

    std::unordered_map<std::string, CCSpriteFrame*> m_frames;
    std::unordered_map<std::string, std::string> m_aliases;  // alias -> frame name
    std::unordered_set<std::string> m_loadedSheets;            // full paths
};

#endif

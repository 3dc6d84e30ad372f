/*
 * Loads sprite sheets into a table of frames by name and answers lookups from it. A load resolves
 * the plist path, returns at once if that path is recorded, reads the dictionary, gets a texture,
 * then builds, checks and stores the frames; the path is recorded last, so a failed load can be
 * tried again. Lookups try frame names first and aliases second. Removing frames also forgets
 * recorded paths, because a path left in place would make the next load of that sheet return
 * without restoring anything.
 */
#include "CCSpriteFrameCache.h"

#include <cmath>
#include <vector>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCGeometryStrings.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCString.h"
#include "CCTextureCache.h"
#include "ccMacros.h"

namespace {

CCSpriteFrameCache* s_sharedSpriteFrameCache = nullptr;

// The resolved path is the key in m_loadedSheets, so loading and removal both come through here to
// agree on it.
std::string fullPathOf(const char* plist) { return CCFileUtils::sharedFileUtils()->fullPathForFilename(plist); }

CCDictionary* readSheet(const std::string& fullPath)
{
    CCDictionary* sheet = CCDictionary::createWithContentsOfFile(fullPath.c_str());
    if (!sheet) CCLog("CCSpriteFrameCache: cannot read the sheet %s", fullPath.c_str());
    return sheet;
}

// The cast turns a value of another type into null, so callers need only one test for "not a
// dictionary".
CCDictionary* dictionaryFor(CCDictionary* dict, const char* key) { return dynamic_cast<CCDictionary*>(dict->objectForKey(key)); }

float number(CCDictionary* d, const char* key) { return d->valueForKey(key)->floatValue(); }

const char* text(CCDictionary* d, const char* key) { return d->valueForKey(key)->getCString(); }

// The number is passed on unchecked; addFramesFromDictionary rejects anything outside 0 to 3.
int sheetFormat(CCDictionary* sheet)
{
    CCDictionary* metadata = dictionaryFor(sheet, "metadata");
    return metadata ? metadata->valueForKey("format")->intValue() : 0;
}

// The texture named by the sheet's metadata, relative to the sheet; else the sheet's name with ".png".
std::string texturePathFor(CCDictionary* sheet, const std::string& sheetPath)
{
    if (CCDictionary* metadata = dictionaryFor(sheet, "metadata")) {
        // The order matters: "textureFileName" wins when both are present, and an empty name falls
        // through to the next candidate.
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            const CCString* name = metadata->valueForKey(key);
            if (name->length() > 0) {
                return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(name->getCString(), sheetPath);
            }
        }
    }
    // A dot counts as an extension only after the last slash: "ui/hero.plist" becomes
    // "ui/hero.png", while "v1.2/hero" keeps its folder intact and becomes "v1.2/hero.png".
    size_t dot = sheetPath.rfind('.');
    size_t slash = sheetPath.rfind('/');
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? sheetPath.substr(0, dot) : sheetPath) + ".png";
}

CCSpriteFrame* frameFromDescription(CCDictionary* d, int format, CCTexture2D* texture)
{
    switch (format) {
    case 0: {
        CCRect rect(number(d, "x"), number(d, "y"), number(d, "width"), number(d, "height"));
        // The sign of the original size is dropped here, so -32 is stored as 32. The rectangle
        // keeps its sign, and frameProblem refuses it when negative.
        CCSize original(std::fabs(number(d, "originalWidth")), std::fabs(number(d, "originalHeight")));
        CCPoint offset(number(d, "offsetX"), number(d, "offsetY"));
        return CCSpriteFrame::createWithTexture(texture, rect, false, offset, original);
    }
    case 1:
    case 2: {
        // Format 1 never looks at "rotated"; its frames are upright even if the key is there.
        bool rotated = format == 2 && d->valueForKey("rotated")->boolValue();
        return CCSpriteFrame::createWithTexture(texture, CCRectFromString(text(d, "frame")), rotated,
                                                CCPointFromString(text(d, "offset")),
                                                CCSizeFromString(text(d, "sourceSize")));
    }
    case 3: {
        CCRect rect = CCRectFromString(text(d, "textureRect"));
        // Only the origin of "textureRect" is used. With "{{10,20},{5,5}}" and a "spriteSize" of
        // "{32,48}" the rectangle becomes 32 by 48 at (10,20).
        rect.size = CCSizeFromString(text(d, "spriteSize"));
        return CCSpriteFrame::createWithTexture(texture, rect, d->valueForKey("textureRotated")->boolValue(),
                                                CCPointFromString(text(d, "spriteOffset")),
                                                CCSizeFromString(text(d, "spriteSourceSize")));
    }
    default: return nullptr;
    }
}

bool finite(float value) { return std::isfinite(value); }

// Why a frame cannot be drawn from its texture, or null: its numbers must be finite, its size not negative, and its
// rectangle (turned a quarter when rotated) inside the texture.
const char* frameProblem(const CCSpriteFrame* frame, const CCTexture2D* texture)
{
    const CCRect rect = frame->getRectInPixels();
    const CCPoint offset = frame->getOffsetInPixels();
    const CCSize original = frame->getOriginalSizeInPixels();
    // This test has to come first: comparisons with NaN are false, so a NaN would slip through the
    // range tests below.
    if (!finite(rect.origin.x) || !finite(rect.origin.y) || !finite(rect.size.width) || !finite(rect.size.height) ||
        !finite(offset.x) || !finite(offset.y) || !finite(original.width) || !finite(original.height)) {
        return "a number is not finite";
    }
    // Zero is allowed, so an empty frame is accepted.
    if (rect.size.width < 0 || rect.size.height < 0) return "its size is negative";
    if (!texture) return nullptr;
    // The rectangle holds the upright size, but a rotated frame lies on its side in the texture. A
    // 30x50 frame at (0,0) of a 64x32 texture fits when rotated (50 wide, 30 high) and is refused
    // when upright, since 50 exceeds 32.
    const float wide = frame->isRotated() ? rect.size.height : rect.size.width;
    const float high = frame->isRotated() ? rect.size.width : rect.size.height;
    // Touching the far edge is fine: x 32 plus width 32 in a texture 64 pixels wide passes.
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.origin.x + wide > texture->getPixelsWide() ||
        rect.origin.y + high > texture->getPixelsHigh()) {
        return "its rectangle leaves the texture";
    }
    return nullptr;
}

}  // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache()
{
    if (!s_sharedSpriteFrameCache) s_sharedSpriteFrameCache = new CCSpriteFrameCache();
    return s_sharedSpriteFrameCache;
}

// The macro also nulls the pointer, so the next sharedSpriteFrameCache() builds a new, empty
// cache. Pointers to the old cache are invalid from here on.
void CCSpriteFrameCache::purgeSharedSpriteFrameCache() { CC_SAFE_DELETE(s_sharedSpriteFrameCache); }

CCSpriteFrameCache::~CCSpriteFrameCache() { removeSpriteFrames(); }

// The sheet is read before the texture because the texture's path comes out of the sheet.
bool CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist)
{
    if (!plist) return false;
    std::string path = fullPathOf(plist);
    if (m_loadedSheets.count(path)) return true;
    CCDictionary* sheet = readSheet(path);
    if (!sheet) return false;
    std::string texturePath = texturePathFor(sheet, path);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
    if (!texture) {
        CCLog("CCSpriteFrameCache: cannot load the texture %s of %s", texturePath.c_str(), path.c_str());
        return false;
    }
    if (!addFramesFromDictionary(sheet, texture, path)) return false;
    m_loadedSheets.insert(path);
    return true;
}

// Fetches the texture, then leaves the path check, the reading and the recording to the overload
// that takes a texture.
bool CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFile)
{
    if (!plist || !textureFile) return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureFile);
    if (!texture) {
        CCLog("CCSpriteFrameCache: cannot load the texture %s of %s", textureFile, plist);
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

// The texture passed in is used whatever the sheet's metadata names. If the sheet is already
// recorded the argument is ignored, and its frames keep the texture they were built with.
bool CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, CCTexture2D* texture)
{
    if (!plist || !texture) return false;
    std::string path = fullPathOf(plist);
    if (m_loadedSheets.count(path)) return true;
    CCDictionary* sheet = readSheet(path);
    if (!sheet || !addFramesFromDictionary(sheet, texture, path)) return false;
    m_loadedSheets.insert(path);
    return true;
}

// False means the sheet as a whole was unusable and nothing was stored. A single bad frame is only
// skipped, so true can come with fewer frames than the sheet lists.
bool CCSpriteFrameCache::addFramesFromDictionary(CCDictionary* sheet, CCTexture2D* texture, const std::string& label)
{
    CCDictionary* frames = dictionaryFor(sheet, "frames");
    int format = sheetFormat(sheet);
    // The range must match the cases of frameFromDescription; a new format has to be added in both
    // places.
    if (!frames || format < 0 || format > 3) {
        CCLog("CCSpriteFrameCache: %s is not a sheet of a known format (format %d)", label.c_str(), format);
        return false;
    }
    for (const CCDictionary::Element& element : frames->elements()) {
        CCDictionary* description = dynamic_cast<CCDictionary*>(element.object);
        // A name already held is left alone, and so are its aliases. This is what lets a sheet be
        // read again after some frames were removed: only the missing ones are added.
        if (!description || m_frames.count(element.strKey)) continue;
        if (CCSpriteFrame* frame = frameFromDescription(description, format, texture)) {
            // A refused frame is dropped before the cache retains it, and its aliases are not
            // registered either.
            if (const char* problem = frameProblem(frame, texture)) {
                CCLog("CCSpriteFrameCache: the frame %s of %s is refused: %s", element.strKey.c_str(), label.c_str(),
                      problem);
                continue;
            }
            addSpriteFrame(frame, element.strKey.c_str());
            if (format == 3) addAliases(description, element.strKey);
        }
    }
    return true;
}

// An alias maps to the frame's name, not to the frame, so it needs no reference of its own and
// follows a frame replaced under that name. A later sheet using the same alias redirects it.
void CCSpriteFrameCache::addAliases(CCDictionary* description, const std::string& name)
{
    CCArray* aliases = dynamic_cast<CCArray*>(description->objectForKey("aliases"));
    if (!aliases) return;
    for (CCObject* object : *aliases) {
        if (CCString* alias = dynamic_cast<CCString*>(object)) m_aliases[alias->m_sString] = name;
    }
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, const char* name)
{
    if (!frame || !name) return;
    // Retained before the old frame is released: if the same frame is stored again and the cache
    // holds its last reference, releasing first would destroy it.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
}

// The frame returned is borrowed from the cache; a caller that keeps it past a removal must retain
// it.
CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* name)
{
    if (!name) return nullptr;
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        // Resolved one step only: the target is looked up among the frames, not among the aliases.
        // An alias whose frame has been erased therefore ends in the "no sprite frame" branch.
        auto alias = m_aliases.find(name);
        if (alias != m_aliases.end()) it = m_frames.find(alias->second);
    }
    if (it == m_frames.end()) {
        CCLog("CCSpriteFrameCache: no sprite frame named %s", name);
        return nullptr;
    }
    return it->second;
}

// Gives up the cache's reference along with the entry. Aliases to the name stay and work again
// once a frame is stored under it.
void CCSpriteFrameCache::eraseFrame(const std::string& name)
{
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    it->second->release();
    m_frames.erase(it);
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* name)
{
    if (!name) return;
    auto alias = m_aliases.find(name);
    if (alias != m_aliases.end()) {
        // Must run before the alias is erased, because the name passed is a reference into that
        // alias entry.
        eraseFrame(alias->second);
        m_aliases.erase(alias);
    } else {
        eraseFrame(name);
    }
    // The cache does not record which sheet a frame came from, so every path is forgotten and any
    // sheet can be read again to restore it.
    m_loadedSheets.clear();
}

void CCSpriteFrameCache::removeSpriteFrames()
{
    // The map holds plain pointers, so clearing it alone would leave the references taken in
    // addSpriteFrame.
    for (auto& entry : m_frames) entry.second->release();
    m_frames.clear();
    m_aliases.clear();
    m_loadedSheets.clear();
}

void CCSpriteFrameCache::removeUnusedSpriteFrames()
{
    // Names are gathered first because eraseFrame removes entries from the map, which would
    // invalidate the iterator of a loop running over it.
    std::vector<std::string> unused;
    for (auto& entry : m_frames) {
        if (entry.second->isSingleReference()) unused.push_back(entry.first);
    }
    for (const std::string& name : unused) eraseFrame(name);
    if (!unused.empty()) m_loadedSheets.clear();
}

// Reads the sheet again to learn its frame names, as the cache keeps no list per sheet. If it
// cannot be read, nothing is removed and its path stays recorded.
void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist)
{
    if (!plist) return;
    std::string path = fullPathOf(plist);
    CCDictionary* sheet = readSheet(path);
    CCDictionary* frames = sheet ? dictionaryFor(sheet, "frames") : nullptr;
    if (!frames) return;
    for (const CCDictionary::Element& element : frames->elements()) eraseFrame(element.strKey);
    m_loadedSheets.erase(path);
}

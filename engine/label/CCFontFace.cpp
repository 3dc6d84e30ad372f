/*
 * Finds font files by name, opens them with FreeType and renders glyphs to coverage bitmaps.
 * faceForName maps a name to a path and the path to a shared face, falling back to the default
 * font when a file is missing or unusable. Each face keeps one selected pixel size, which metrics
 * and glyph set through selectSize before reading FreeType's data. Faces belong to a static map,
 * so callers hold plain pointers that end with purgeFaces.
 */
#include "CCFontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <set>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace {

const size_t kMaxCachedGlyphs = 4096;

FT_Library library()
{
    // Runs once; if it fails, the null is kept and every later open fails too.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            CCLog("CCFontFace: FreeType could not be initialised");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

std::string& defaultFontPath()
{
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

// Faces by file path, and the file a font name resolved to.
std::map<std::string, std::unique_ptr<CCFontFace>>& facesByPath()
{
    static std::map<std::string, std::unique_ptr<CCFontFace>> faces;
    return faces;
}

std::map<std::string, std::string>& pathsByName()
{
    static std::map<std::string, std::string> paths;
    return paths;
}

std::string resolveFontFile(const std::string& fontName)
{
    if (fontName.empty()) return defaultFontPath();
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    for (const std::string& candidate : {fontName, fontName + ".ttf"}) {
        const std::string full = files->fullPathForFilename(candidate);
        if (files->isFileExist(full)) return full;
    }
    CCLog("CCFontFace: no font file for \"%s\", using %s", fontName.c_str(), defaultFontPath().c_str());
    return defaultFontPath();
}

// FreeType measures in 1/64 pixel. Rounding up turns 65 into 2 pixels and 64 into 1; roundDown
// goes towards minus infinity, so -65 becomes -2.
int roundUp(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int roundDown(FT_Pos v) { return static_cast<int>(v >> 6); }

}  // namespace

struct CCFontFace::FaceData {
    std::string bytes;  // FreeType reads the face from this buffer for as long as the face lives
    FT_Face face = nullptr;
    ~FaceData()
    {
        // Runs before the members are destroyed, so the face is closed while its bytes still
        // exist.
        if (face) FT_Done_Face(face);
    }
};

CCFontFace::~CCFontFace() = default;

CCFontFace* CCFontFace::faceForName(const std::string& fontName)
{
    auto& names = pathsByName();
    auto named = names.find(fontName);
    const std::string path = named != names.end() ? named->second : resolveFontFile(fontName);
    if (named == names.end()) names[fontName] = path;

    auto& faces = facesByPath();
    auto found = faces.find(path);
    if (found != faces.end()) return found->second.get();
    std::unique_ptr<CCFontFace> face = open(path);
    // Remembers the default for this name, so the bad file is not opened again on each call. The
    // recursion ends there, because the empty name resolves to the default path, which cannot
    // enter this branch.
    if (!face && path != defaultFontPath()) {
        CCLog("CCFontFace: %s is not a usable font, using %s", path.c_str(), defaultFontPath().c_str());
        names[fontName] = defaultFontPath();
        return faceForName(std::string());
    }
    if (!face) return nullptr;
    CCFontFace* raw = face.get();
    faces[path] = std::move(face);
    return raw;
}

void CCFontFace::setDefaultFontFile(const std::string& path)
{
    defaultFontPath() = path;
    // Names may have resolved to the old default, so they are looked up afresh. Open faces stay,
    // and pointers to them remain valid.
    pathsByName().clear();
}

const std::string& CCFontFace::defaultFontFile() { return defaultFontPath(); }

void CCFontFace::purgeFaces()
{
    pathsByName().clear();
    facesByPath().clear();
}

std::unique_ptr<CCFontFace> CCFontFace::open(const std::string& path)
{
    static std::set<std::string> reported;
    FT_Library lib = library();
    if (!lib) return nullptr;
    std::unique_ptr<CCFontFace> font(new CCFontFace());
    font->m_path = path;
    font->m_face.reset(new FaceData());
    FaceData& data = *font->m_face;
    if (!CCFileUtils::sharedFileUtils()->readFile(path, data.bytes) || data.bytes.empty() ||
        FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(data.bytes.data()),
                           static_cast<FT_Long>(data.bytes.size()), 0, &data.face) != 0 ||
        !FT_IS_SCALABLE(data.face)) {
        // Logs a path once per run, even when opening it is tried repeatedly.
        if (reported.insert(path).second) CCLog("CCFontFace: cannot open the font file %s", path.c_str());
        return nullptr;
    }
    FT_Select_Charmap(data.face, FT_ENCODING_UNICODE);
    return font;
}

bool CCFontFace::selectSize(int pixelSize)
{
    // Relies on the size being changed nowhere else; a failed change leaves the remembered size as
    // it was.
    if (pixelSize == m_selectedSize) return true;
    if (FT_Set_Pixel_Sizes(m_face->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    m_selectedSize = pixelSize;
    return true;
}

ccFontMetrics CCFontFace::metrics(int pixelSize)
{
    ccFontMetrics m;
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize || !selectSize(pixelSize)) return m;
    const FT_Size_Metrics& sm = m_face->face->size->metrics;
    // Both roundings go outwards so that no part of the line is cut: an ascender of 950 and a
    // descender of -241 give 15 and -4, a line height of 19.
    m.ascender = roundUp(sm.ascender);
    m.descender = roundDown(sm.descender);
    m.lineHeight = m.ascender - m.descender;
    return m;
}

const ccGlyphBitmap& CCFontFace::glyph(char32_t codePoint, int pixelSize)
{
    // The size fills the upper 32 bits and the code point the lower, so one character at two sizes
    // has two entries.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end()) return found->second;
    // Emptying the cache ends all references returned earlier, so callers should not keep one
    // across calls.
    if (m_glyphs.size() >= kMaxCachedGlyphs) m_glyphs.clear();

    // The entry is created before rendering, so a failure is cached as an empty glyph and not
    // retried.
    ccGlyphBitmap& out = m_glyphs[key];
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize || !selectSize(pixelSize)) return out;
    FT_Face face = m_face->face;
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0) return out;
    const FT_GlyphSlot slot = face->glyph;
    // Adding half a pixel rounds to the nearest: 607 gives 9 and 608 gives 10.
    out.advance = roundDown(slot->advance.x + 32);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.coverage.resize(static_cast<size_t>(out.width) * out.rows);
    for (int row = 0; row < out.rows; ++row) {
        // FreeType's rows are pitch bytes apart, which can differ from the width; the copy is
        // packed without gaps and outlives the slot, which the next load overwrites.
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(row) * out.width);
    }
    return out;
}

/*
 * Reads a text font file into maps of glyphs and kerning pairs and shares the results by full
 * path. A load goes from configurationForFile or create through initWithFNTfile to parse, which
 * hands each line to parseLine; that splits the line into fields and stores them by kind. The
 * first error stops the parse and travels back as text, so that parse can log it with the line
 * number. The line kinds may come in different orders, and the check for the two required ones
 * waits until all the text is read.
 */
#include "CCBMFontConfiguration.h"

#include <cerrno>
#include <cstdlib>
#include <initializer_list>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace {

// The shared configurations by full path, each held by one reference, given back at exit at the latest.
struct ConfigurationCache {
    std::map<std::string, CCBMFontConfiguration*> entries;
    ~ConfigurationCache() { clear(); }
    void clear()
    {
        // Drops only the cache's own reference; a configuration that someone else has retained
        // lives on.
        for (auto& entry : entries) entry.second->release();
        entries.clear();
    }
};

ConfigurationCache& cache()
{
    static ConfigurationCache configurations;
    return configurations;
}

// The pairs of one line: the kind first, then key=value with optional double quotes around the value.
struct LineFields {
    std::string kind;
    std::map<std::string, std::string> values;
};

// Splits page id=0 file="my font.png" into the kind page and the values id → 0 and file → my
// font.png. A blank line gives an empty kind and succeeds. Lines of ignored kinds pass through
// here too, so they must also be well formed.
bool splitLine(const std::string& line, LineFields* fields, std::string* error)
{
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpaces = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    };
    skipSpaces();
    while (i < n && line[i] != ' ' && line[i] != '\t') fields->kind.push_back(line[i++]);
    // Spaces are skipped before each test of i, so trailing blanks end the loop instead of being
    // read as a key without a value.
    for (skipSpaces(); i < n; skipSpaces()) {
        std::string key;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') key.push_back(line[i++]);
        if (i >= n || line[i] != '=') {
            *error = "\"" + key + "\" has no value";
            return false;
        }
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            // A quoted value runs to the next double quote, spaces included; there is no escape
            // for a quote inside it.
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                *error = "the value of \"" + key + "\" has no closing quote";
                return false;
            }
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t') value.push_back(line[i++]);
        }
        // When a key is repeated on a line, the last value wins.
        fields->values[key] = value;
    }
    return true;
}

// A whole number from the text of key, within int range.
bool number(const LineFields& fields, const char* key, int* out, std::string* error)
{
    auto found = fields.values.find(key);
    if (found == fields.values.end()) {
        *error = std::string("\"") + key + "\" is missing";
        return false;
    }
    const std::string& text = found->second;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed because strtol stops at the terminator there, which looks like a
    // full match. Trailing text is refused, so 12px fails at the p. The limits of plus and minus
    // 2^30 are tighter than int, so the cast below loses nothing.
    if (text.empty() || *end || errno == ERANGE || value < -(1L << 30) || value > (1L << 30)) {
        *error = std::string("\"") + key + "\" is not a whole number: " + text;
        return false;
    }
    *out = static_cast<int>(value);
    return true;
}

bool numbers(const LineFields& fields, std::initializer_list<std::pair<const char*, int*>> wanted, std::string* error)
{
    // Stops at the first bad key; outputs for the keys before it have already been written.
    for (const auto& w : wanted) {
        if (!number(fields, w.first, w.second, error)) return false;
    }
    return true;
}

}  // namespace

// The returned pointer is borrowed from the cache. A caller that keeps it beyond
// purgeCachedConfigurations must retain it.
CCBMFontConfiguration* CCBMFontConfiguration::configurationForFile(const char* fntFile)
{
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile ? fntFile : "");
    auto found = cache().entries.find(path);
    if (found != cache().entries.end()) return found->second;
    CCBMFontConfiguration* configuration = new CCBMFontConfiguration();
    if (!configuration->initWithFNTfile(path.c_str())) {
        configuration->release();
        return nullptr;
    }
    // Stored only after a successful read, so a file that failed is tried again on the next call.
    // The reference from new becomes the cache's own.
    cache().entries[path] = configuration;
    return configuration;
}

void CCBMFontConfiguration::purgeCachedConfigurations() { cache().clear(); }

CCBMFontConfiguration* CCBMFontConfiguration::create(const char* fntFile)
{
    CCBMFontConfiguration* configuration = new CCBMFontConfiguration();
    if (configuration->initWithFNTfile(fntFile)) {
        configuration->autorelease();
        return configuration;
    }
    delete configuration;
    return nullptr;
}

bool CCBMFontConfiguration::initWithFNTfile(const char* fntFile)
{
    std::string text;
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile ? fntFile : "");
    if (!fntFile || !*fntFile || !CCFileUtils::sharedFileUtils()->readFile(path, text)) {
        CCLog("CCBMFontConfiguration: cannot read the font file %s", fntFile ? fntFile : "(null)");
        return false;
    }
    return parse(text, path, path);
}

bool CCBMFontConfiguration::parse(const std::string& text, const std::string& label, const std::string& fntPath)
{
    // Clears what an earlier parse collected, so glyphs of two fonts never mix. The path must be
    // set before the first line is parsed, because a page line resolves its picture against it.
    m_glyphs.clear();
    m_kernings.clear();
    m_hasCommon = m_hasPage = false;
    m_fntPath = fntPath;
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Strips the carriage return of Windows line endings; otherwise a last field such as
        // page=0 would keep it and fail as a number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lineNumber;
        std::string error;
        if (!parseLine(line, &error)) {
            CCLog("CCBMFontConfiguration: %s:%d: %s", label.c_str(), lineNumber, error.c_str());
            return false;
        }
        // For a last line without a newline, end is the text size, so start moves past it and the
        // loop finishes.
        start = end + 1;
    }
    if (!m_hasCommon || !m_hasPage) {
        CCLog("CCBMFontConfiguration: %s: the %s line is missing", label.c_str(), m_hasCommon ? "page" : "common");
        return false;
    }
    return true;
}

bool CCBMFontConfiguration::parseLine(const std::string& line, std::string* error)
{
    LineFields fields;
    if (!splitLine(line, &fields, error)) return false;
    if (fields.kind == "common") {
        // The pages key may be absent and then counts as 1.
        int pages = 1;
        if (!numbers(fields, {{"lineHeight", &m_commonHeight}, {"base", &m_base}, {"scaleW", &m_scaleW},
                              {"scaleH", &m_scaleH}},
                     error)) {
            return false;
        }
        if (fields.values.count("pages") && !number(fields, "pages", &pages, error)) return false;
        if (pages != 1) {
            *error = "fonts of one page are read, this one has " + std::to_string(pages);
            return false;
        }
        if (m_commonHeight < 0 || m_scaleW < 0 || m_scaleH < 0) {
            *error = "negative size";
            return false;
        }
        m_hasCommon = true;
    } else if (fields.kind == "page") {
        int id = 0;
        if (!number(fields, "id", &id, error)) return false;
        auto file = fields.values.find("file");
        if (id != 0 || file == fields.values.end() || file->second.empty()) {
            *error = id != 0 ? "only page 0 is read" : "the page has no file";
            return false;
        }
        m_atlasName = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(file->second, m_fntPath);
        m_hasPage = true;
    } else if (fields.kind == "char") {
        int id, x, y, w, h, xo, yo, xa, page = 0;
        if (!numbers(fields, {{"id", &id}, {"x", &x}, {"y", &y}, {"width", &w}, {"height", &h}, {"xoffset", &xo},
                              {"yoffset", &yo}, {"xadvance", &xa}},
                     error)) {
            return false;
        }
        if (fields.values.count("page") && !number(fields, "page", &page, error)) return false;
        if (id < 0 || x < 0 || y < 0 || w < 0 || h < 0) {
            *error = "negative id, position or size";
            return false;
        }
        // The right and bottom edges may touch the page border: with scaleW 256, x=240 and
        // width=16 reach 256 and pass, while width=20 reaches 260 and fails.
        if (page != 0 || (m_hasCommon && (x + w > m_scaleW || y + h > m_scaleH))) {
            *error = page != 0 ? "the glyph is on another page" : "the glyph lies outside the page";
            return false;
        }
        ccBMFontDef def;
        def.charID = static_cast<unsigned int>(id);
        def.rect = CCRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
        def.xOffset = xo;
        def.yOffset = yo;
        def.xAdvance = xa;
        // A later char line with the same id replaces the earlier glyph.
        m_glyphs[def.charID] = def;
    } else if (fields.kind == "kerning") {
        int first, second, amount;
        if (!numbers(fields, {{"first", &first}, {"second", &second}, {"amount", &amount}}, error)) return false;
        // The order of the pair matters: an amount of -2 for 65 then 86 says nothing about 86 then
        // 65, which yields 0 unless it has its own line.
        m_kernings[{static_cast<unsigned int>(first), static_cast<unsigned int>(second)}] = amount;
    }
    return true;
}

const ccBMFontDef* CCBMFontConfiguration::definitionFor(unsigned int charID) const
{
    // The pointer goes into the map and is valid until the configuration is parsed again or
    // destroyed.
    auto found = m_glyphs.find(charID);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

int CCBMFontConfiguration::kerningAmount(unsigned int first, unsigned int second) const
{
    auto found = m_kernings.find({first, second});
    return found == m_kernings.end() ? 0 : found->second;
}

/*
 * Shows text by mapping each byte to a tile of a fixed grid and writing one quad per byte. The
 * initialisers take a picture, a texture or a property-list configuration, and the last resolves
 * its values and passes them to the picture form. All of them end in setString(), which sizes the
 * atlas and has updateAtlasValues() rebuild the quads. The start character must be set before
 * that, because it decides which tile a byte gets.
 */
#include "CCLabelAtlas.h"

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCPlistReader.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureAtlas.h"

namespace {

// A positive whole number from a property-list value, or 0.
unsigned int positive(const CCString* value)
{
    // A missing key and a negative number both give 0. The configuration reader refuses that for
    // the tile sizes but accepts it as a start character.
    const int n = value ? value->intValue() : 0;
    return n > 0 ? static_cast<unsigned int>(n) : 0;
}

}  // namespace

CCLabelAtlas* CCLabelAtlas::create(const char* text, const char* charMapFile, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap)
{
    return ccCreate<CCLabelAtlas>([&](CCLabelAtlas* l) {
        return l->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    });
}

CCLabelAtlas* CCLabelAtlas::create(const char* text, const char* configurationFile)
{
    return ccCreate<CCLabelAtlas>([&](CCLabelAtlas* l) { return l->initWithString(text, configurationFile); });
}

bool CCLabelAtlas::initWithString(const char* text, const char* charMapFile, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap)
{
    const size_t length = text ? std::char_traits<char>::length(text) : 0;
    if (!initWithTileFile(charMapFile, itemWidth, itemHeight, static_cast<unsigned int>(length))) return false;
    m_uMapStartChar = startCharMap;
    // Forgetting the old text makes setString() lay out any non-empty text again, even the same
    // one, in the new atlas.
    m_sString.clear();
    setString(text);
    return true;
}

bool CCLabelAtlas::initWithString(const char* text, CCTexture2D* texture, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap)
{
    const size_t length = text ? std::char_traits<char>::length(text) : 0;
    if (!initWithTexture(texture, itemWidth, itemHeight, static_cast<unsigned int>(length))) return false;
    m_uMapStartChar = startCharMap;
    m_sString.clear();
    setString(text);
    return true;
}

bool CCLabelAtlas::initWithString(const char* text, const char* configurationFile)
{
    const std::string path =
        CCFileUtils::sharedFileUtils()->fullPathForFilename(configurationFile ? configurationFile : "");
    // The cast also gives null when the root of the list is something other than a dictionary, so
    // that is reported like an unreadable file.
    CCDictionary* config = dynamic_cast<CCDictionary*>(CCPlistReader::readFile(path));
    if (!config) {
        CCLog("CCLabelAtlas: cannot read the configuration %s", configurationFile ? configurationFile : "(null)");
        return false;
    }
    const CCString* version = config->valueForKey("version");
    // A missing or empty version is accepted; only a stated one other than 2 is refused.
    if (version && version->length() && version->intValue() != 2) {
        CCLog("CCLabelAtlas: %s has version %s, 2 is read", path.c_str(), version->getCString());
        return false;
    }
    const CCString* texture = config->valueForKey("textureFilename");
    const unsigned int width = positive(config->valueForKey("itemWidth"));
    const unsigned int height = positive(config->valueForKey("itemHeight"));
    const CCString* first = config->valueForKey("firstChar");
    if (!texture || !texture->length() || !width || !height || !first || !first->length()) {
        CCLog("CCLabelAtlas: %s needs textureFilename, itemWidth, itemHeight and firstChar", path.c_str());
        return false;
    }
    // A one-character text names the character itself; anything longer is its number.
    const std::string firstText = first->getCString();
    // "A" gives 65 and so does "65", while a lone digit counts as a number: "5" gives 5, not the
    // code of the character. The unsigned cast keeps bytes above 127 positive.
    const unsigned int startChar = firstText.size() == 1 && !(firstText[0] >= '0' && firstText[0] <= '9')
                                       ? static_cast<unsigned char>(firstText[0])
                                       : positive(first);
    const std::string picture = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(texture->getCString(), path);
    return initWithString(text, picture.c_str(), width, height, startChar);
}

void CCLabelAtlas::setString(const char* text)
{
    const std::string value = text ? text : "";
    // The quad count is compared as well, so equal text is still laid out when the atlas does not
    // hold one quad per byte. The atlas must exist by now.
    if (value == m_sString && m_pTextureAtlas->getTotalQuads() == value.size()) return;
    m_sString = value;
    const unsigned int length = static_cast<unsigned int>(m_sString.size());
    // Room is made before the quads are inserted. The capacity only grows here, so shorter text
    // keeps the larger atlas.
    if (length > m_pTextureAtlas->getCapacity()) m_pTextureAtlas->resizeCapacity(length);
    updateAtlasValues();
    setContentSize(CCSize(static_cast<float>(length * m_uItemWidth), static_cast<float>(m_uItemHeight)));
    m_uQuadsToDraw = length;
}

void CCLabelAtlas::updateAtlasValues()
{
    CCTexture2D* texture = m_pTextureAtlas->getTexture();
    const CCSize size = texture->getContentSize();
    // The content may fill only part of the texture, and dividing by the used fraction gives the
    // full size: content 200 wide with a maximum S of 0.78125 gives 256. Texture coordinates are
    // fractions of that full size.
    const float texWidth = size.width / texture->getMaxS(), texHeight = size.height / texture->getMaxT();
    const unsigned int cells = m_uItemsPerRow * m_uItemsPerColumn;
    const ccColor4B color = quadColor();
    m_pTextureAtlas->removeAllQuads();
    for (unsigned int i = 0; i < m_sString.size(); ++i) {
        const unsigned int byte = static_cast<unsigned char>(m_sString[i]);
        // A byte without a tile keeps this all-zero quad. It has no area and draws nothing, but it
        // holds its place, so quad i still belongs to byte i and the text keeps a gap there.
        ccV3F_C4B_T2F_Quad quad{};
        const float x = static_cast<float>(i * m_uItemWidth);
        // The first test keeps the unsigned subtraction from wrapping round. If no whole tile
        // fits, cells is 0 and the divisions by m_uItemsPerRow are never reached.
        if (byte >= m_uMapStartChar && byte - m_uMapStartChar < cells) {
            const unsigned int cell = byte - m_uMapStartChar;
            // With start character 32 and 16 tiles per row, 'A' (65) is cell 33: column 33 % 16 =
            // 1, row 33 / 16 = 2.
            const float left = (cell % m_uItemsPerRow) * m_uItemWidth / texWidth;
            const float top = (cell / m_uItemsPerRow) * m_uItemHeight / texHeight;
            const float right = left + m_uItemWidth / texWidth, bottom = top + m_uItemHeight / texHeight;
            const float w = static_cast<float>(m_uItemWidth), h = static_cast<float>(m_uItemHeight);
            // Vertices count y upwards from the bottom of the label, texture coordinates downwards
            // from the top of the picture, so the upper corners pair h with top.
            quad.tl = {vertex3(x, h, 0), color, tex2(left, top)};
            quad.bl = {vertex3(x, 0, 0), color, tex2(left, bottom)};
            quad.tr = {vertex3(x + w, h, 0), color, tex2(right, top)};
            quad.br = {vertex3(x + w, 0, 0), color, tex2(right, bottom)};
        }
        m_pTextureAtlas->insertQuad(quad, i);
    }
}

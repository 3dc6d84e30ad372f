/*
 * Draws a run of textured quads from one atlas with a single blend function and shader.
 * Initialisation goes from a file to a texture to an atlas, and derives the tile grid and the
 * colour mode from the texture. The colour mode, displayed colour and opacity meet in quadColor(),
 * and colorChanged() writes the result into the quads already in the atlas. What the quads show is
 * left to subclasses.
 */
#include "CCAtlasNode.h"

#include <algorithm>

#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCTextureAtlas.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"

CCAtlasNode* CCAtlasNode::create(const char* tileFile, unsigned int tileWidth, unsigned int tileHeight,
                                 unsigned int itemsToRender)
{
    CCAtlasNode* node = new CCAtlasNode();
    if (node->initWithTileFile(tileFile, tileWidth, tileHeight, itemsToRender)) {
        node->autorelease();
        return node;
    }
    // Still owned here, as autorelease() is reached only after a successful init.
    delete node;
    return nullptr;
}

CCAtlasNode::CCAtlasNode() = default;

CCAtlasNode::~CCAtlasNode() = default;

bool CCAtlasNode::initWithTileFile(const char* tileFile, unsigned int tileWidth, unsigned int tileHeight,
                                   unsigned int itemsToRender)
{
    CCTexture2D* texture = tileFile ? CCTextureCache::sharedTextureCache()->addImage(tileFile) : nullptr;
    if (!texture) {
        CCLog("CCAtlasNode: cannot load the tiles %s", tileFile ? tileFile : "(null)");
        return false;
    }
    return initWithTexture(texture, tileWidth, tileHeight, itemsToRender);
}

bool CCAtlasNode::initWithTexture(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                                  unsigned int itemsToRender)
{
    // Zero tile sizes are refused before they are used as divisors below.
    if (!texture || tileWidth == 0 || tileHeight == 0) {
        CCLog("CCAtlasNode: a texture and a tile size above 0 are needed");
        return false;
    }
    if (!CCNode::init()) return false;
    m_uItemWidth = tileWidth;
    m_uItemHeight = tileHeight;
    m_pTextureAtlas.reset(CCTextureAtlas::createWithTexture(texture, itemsToRender));
    if (!m_pTextureAtlas) return false;
    const CCSize size = texture->getContentSize();
    // The cast drops a partial tile: a texture 130 wide with tiles of 32 gives 4 columns, and the
    // last 2 points are unused.
    m_uItemsPerRow = static_cast<unsigned int>(size.width / tileWidth);
    m_uItemsPerColumn = static_cast<unsigned int>(size.height / tileHeight);
    m_bIsOpacityModifyRGB = texture->hasPremultipliedAlpha();
    // The blend function has to match the flag, because quadColor() multiplies the colour by the
    // opacity only when the flag is set.
    m_tBlendFunc = m_bIsOpacityModifyRGB ? kCCBlendFuncDefault : kCCBlendFuncAlpha;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    m_uQuadsToDraw = itemsToRender;
    return true;
}

CCTexture2D* CCAtlasNode::getTexture() { return m_pTextureAtlas ? m_pTextureAtlas->getTexture() : nullptr; }

void CCAtlasNode::setTexture(CCTexture2D* texture)
{
    if (!m_pTextureAtlas || !texture) return;
    m_pTextureAtlas->setTexture(texture);
    m_bIsOpacityModifyRGB = texture->hasPremultipliedAlpha();
    // Replaces any blend function set through setBlendFunc(), since the new texture may differ in
    // premultiplication.
    m_tBlendFunc = m_bIsOpacityModifyRGB ? kCCBlendFuncDefault : kCCBlendFuncAlpha;
    colorChanged();
}

void CCAtlasNode::setOpacityModifyRGB(bool modify)
{
    m_bIsOpacityModifyRGB = modify;
    colorChanged();
}

ccColor4B CCAtlasNode::quadColor() const
{
    const GLubyte a = _displayedOpacity;
    if (!m_bIsOpacityModifyRGB) return ccc4(_displayedColor.r, _displayedColor.g, _displayedColor.b, a);
    // Multiplying before dividing keeps the precision: 200 at opacity 128 gives 25600 / 255 = 100,
    // while 128 / 255 first would give 0. The product is an int, so it does not overflow a byte.
    return ccc4(static_cast<GLubyte>(_displayedColor.r * a / 255), static_cast<GLubyte>(_displayedColor.g * a / 255),
                static_cast<GLubyte>(_displayedColor.b * a / 255), a);
}

void CCAtlasNode::colorChanged()
{
    // There is no atlas until initWithTexture() has made one; a colour set before that is picked
    // up by quadColor() later.
    if (!m_pTextureAtlas) return;
    const ccColor4B color = quadColor();
    ccV3F_C4B_T2F_Quad* quads = m_pTextureAtlas->getQuads();
    for (unsigned int i = 0; i < m_pTextureAtlas->getTotalQuads(); ++i) {
        quads[i].tl.colors = quads[i].bl.colors = quads[i].tr.colors = quads[i].br.colors = color;
    }
}

void CCAtlasNode::draw()
{
    if (!m_pTextureAtlas || !m_pShaderProgram) return;
    // The requested count may exceed what the atlas holds: 10 wanted with 4 present draws 4.
    const unsigned int count = std::min(m_uQuadsToDraw, m_pTextureAtlas->getTotalQuads());
    if (!count) return;
    m_pShaderProgram->use();
    // Uniforms go to the program in use, so use() has to come first.
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    m_pTextureAtlas->drawNumberOfQuads(count, 0);
}

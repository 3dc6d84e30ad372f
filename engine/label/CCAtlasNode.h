#ifndef QV_CCATLASNODE_H
#define QV_CCATLASNODE_H

#include "CCNodeRGBA.h"
#include "CCProtocols.h"
#include "CCStrongRef.h"

class CCTextureAtlas;

// A node drawn from a grid of equal tiles of one texture, as quads of a CCTextureAtlas in one draw call.
//
// The tile size is in points; the grid has (texture width / tile width) columns and (texture height / tile height)
// rows, tile 0 at the top-left, counted row by row. Subclasses fill the atlas in updateAtlasValues(). The quads carry
// the displayed colour and opacity (the colour multiplied by the opacity for premultiplied textures); they are drawn
// with the sprite program and the texture's blend function.
class CCAtlasNode : public CCRGBAMixin<CCNode>, public CCTextureProtocol {
public:
    // Null when the file cannot be loaded or a tile size is 0.
    static CCAtlasNode* create(const char* tileFile, unsigned int tileWidth, unsigned int tileHeight,
                               unsigned int itemsToRender);
    CCAtlasNode();
    ~CCAtlasNode() override;
    bool initWithTileFile(const char* tileFile, unsigned int tileWidth, unsigned int tileHeight,
                          unsigned int itemsToRender);
    bool initWithTexture(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                         unsigned int itemsToRender);

    virtual void updateAtlasValues() {}
    void draw() override;

    CCTextureAtlas* getTextureAtlas() const { return m_pTextureAtlas; }
    unsigned int getQuadsToDraw() const { return m_uQuadsToDraw; }
    void setQuadsToDraw(unsigned int count) { m_uQuadsToDraw = count; }
    unsigned int getItemsPerRow() const { return m_uItemsPerRow; }
    unsigned int getItemsPerColumn() const { return m_uItemsPerColumn; }

    CCTexture2D* getTexture() override;
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bIsOpacityModifyRGB; }

protected:
    void colorChanged() override;
    // The colour every quad carries.
    ccColor4B quadColor() const;

    unsigned int m_uItemWidth = 0;
    unsigned int m_uItemHeight = 0;
    unsigned int m_uItemsPerRow = 0;
    unsigned int m_uItemsPerColumn = 0;
    CCStrongRef<CCTextureAtlas> m_pTextureAtlas;
    unsigned int m_uQuadsToDraw = 0;
    ccBlendFunc m_tBlendFunc = kCCBlendFuncDefault;
    bool m_bIsOpacityModifyRGB = true;
};

#endif

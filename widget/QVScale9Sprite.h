#ifndef QV_WIDGET_QVSCALE9SPRITE_H
#define QV_WIDGET_QVSCALE9SPRITE_H

#include "CCNodeRGBA.h"

class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

// A picture cut into nine pieces so that it stretches to any size while its corners keep theirs: edges stretch along
// their side, the centre both ways.
//
// Cap insets give the centre region inside the sprite rectangle (x = left column width, y = top row height, then the
// centre's width and height, in points with y growing down); zero insets mean the middle thirds. The pieces live in
// one sprite batch (one draw call) that is this node's child; they are laid out at the next visit after a size change.
// A rotated sprite frame is sliced upright, the pieces read turned from the sheet. Every change of picture or insets
// rebuilds the pieces and keeps colour and opacity; children that callers added stay. Without a picture (create()),
// the sprite draws nothing and colour changes are not kept.
class QVScale9Sprite : public CCNodeRGBA {
public:
    static QVScale9Sprite* create();
    static QVScale9Sprite* create(const char* file, const CCRect& rect, const CCRect& capInsets);
    static QVScale9Sprite* create(const char* file, const CCRect& rect);
    static QVScale9Sprite* create(const CCRect& capInsets, const char* file);
    static QVScale9Sprite* create(const char* file);
    static QVScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
    static QVScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static QVScale9Sprite* createWithSpriteFrameName(const char* name, const CCRect& capInsets);
    // Logs "Could not allocate QVScale9Sprite()" when the frame is unknown.
    static QVScale9Sprite* createWithSpriteFrameName(const char* name);
    static QVScale9Sprite* createWithTexture(CCTexture2D* texture);
    static QVScale9Sprite* createWithTexture(CCTexture2D* texture, const CCRect& capInsets);

    QVScale9Sprite();
    ~QVScale9Sprite() override;

    bool init() override;
    // A zero rect is the whole texture; zero insets the middle thirds.
    virtual bool initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated, const CCRect& capInsets);
    virtual bool initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, const CCRect& capInsets);
    virtual bool initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets);
    virtual bool initWithFile(const char* file, const CCRect& rect);
    virtual bool initWithFile(const CCRect& capInsets, const char* file);
    virtual bool initWithFile(const char* file);
    // False for a null frame.
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* name, const CCRect& capInsets);
    virtual bool initWithSpriteFrameName(const char* name);
    // False for a null texture.
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& capInsets);

    // Rebuilds the nine pieces from the batch's texture. False, changing nothing, for a null batch or one that another
    // node has as its child (initWithBatchNode then fails too).
    virtual bool updateWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                     const CCRect& capInsets);
    // The frame's picture with default insets and margins 0; the content size becomes the frame's size.
    virtual void setSpriteFrame(CCSpriteFrame* frame);
    // The whole texture with default insets; a null texture changes nothing.
    void setTexture(CCTexture2D* texture);
    // A new sprite on the same picture with other insets; this one is unchanged.
    QVScale9Sprite* resizableSpriteWithCapInsets(const CCRect& capInsets);

    virtual CCSize getOriginalSize() const { return m_originalSize; }
    virtual CCSize getPreferredSize() const { return m_preferredSize; }
    virtual void setPreferredSize(const CCSize& size);
    virtual CCRect getCapInsets() const { return m_capInsets; }
    // Rebuilds with the insets and keeps the content size; nothing without a picture.
    virtual void setCapInsets(const CCRect& capInsets);
    // Margins in points; all four 0 means the default thirds.
    virtual float getInsetLeft() const { return m_insetLeft; }
    virtual void setInsetLeft(float inset);
    virtual float getInsetTop() const { return m_insetTop; }
    virtual void setInsetTop(float inset);
    virtual float getInsetRight() const { return m_insetRight; }
    virtual void setInsetRight(float inset);
    virtual float getInsetBottom() const { return m_insetBottom; }
    virtual void setInsetBottom(float inset);

    void setContentSize(const CCSize& size) override;
    void visit() override;

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_color; }
    GLubyte getOpacity() override { return m_opacity; }
    void setOpacity(GLubyte opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_opacityModifyRGB; }
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;

    CCSpriteBatchNode* getBatchNode() const { return m_batch; }
    // The piece of the given tag (0 centre, 1 top, 2 left, 3 right, 4 bottom, 5 top-right, 6 top-left,
    // 7 bottom-right, 8 bottom-left), or null without a picture.
    CCSprite* getPiece(int tag) const;

private:
    void releasePieces();
    void updateCapInsetsFromMargins();
    void updatePositions();

    CCSize m_originalSize;
    CCSize m_preferredSize;
    CCRect m_capInsets;
    float m_insetLeft = 0, m_insetTop = 0, m_insetRight = 0, m_insetBottom = 0;
    bool m_appearanceApplied = false;
    CCRect m_spriteRect;
    bool m_spriteFrameRotated = false;
    CCRect m_capInsetsInUse;
    bool m_positionsDirty = false;
    CCSpriteBatchNode* m_batch = nullptr;
    CCSprite* m_pieces[9] = {};  // by tag, each retained
    bool m_opacityModifyRGB = false;
    GLubyte m_opacity = 255;
    ccColor3B m_color = ccWHITE;
};

}  // namespace widget
}  // namespace qvframework

#endif

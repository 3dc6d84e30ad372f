#ifndef QV_CCSCALE9SPRITE_H
#define QV_CCSCALE9SPRITE_H

#include "CCNodeRGBA.h"
#include "CCStrongRef.h"

class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;

// A picture cut into a 3 x 3 grid that stretches to any content size: the four corners keep their size, the edges
// stretch along their length and the centre both ways.
//
// The cut is given by the cap insets: the centre piece as a rectangle of the original picture, in points with y
// growing down from its top edge (as texture rectangles are). A zero rectangle cuts the picture in thirds. The four
// inset setters give the same cut as distances from the edges (left, top, right, bottom); once one is set they take
// over from the rectangle and follow later frames. Frames may be rotated in their sheet; the pieces are cut from the
// upright picture.
//
// The nine pieces are sprites of one batch, drawn with one draw call. Colour and opacity reach every piece. The
// content size starts as the picture's size; setPreferredSize sets both the preferred and the content size.
class CCScale9Sprite : public CCRGBAMixin<CCNode> {
public:
    // Empty: no picture until a frame or batch is given.
    static CCScale9Sprite* create();
    // Null when the file cannot be loaded. The rectangle is the part of the file to use (zero for all of it).
    static CCScale9Sprite* create(const char* file, const CCRect& rect, const CCRect& capInsets);
    static CCScale9Sprite* create(const char* file);
    // Null for a null frame, or a name the sprite frame cache does not know.
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets = CCRectZero);
    static CCScale9Sprite* createWithSpriteFrameName(const char* name, const CCRect& capInsets = CCRectZero);
    ~CCScale9Sprite() override;

    bool init() override;
    bool initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets);
    bool initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
    // The pieces come from rect (points, rotated as in a sheet) of the batch's texture; the batch draws them. False
    // for a null batch, one without texture, or one that already has a parent.
    bool initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated, const CCRect& capInsets);
    bool updateWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated, const CCRect& capInsets);

    // A null frame is ignored. The content size is kept when a preferred size was set, otherwise it becomes the
    // frame's size.
    void setSpriteFrame(CCSpriteFrame* frame);

    void setContentSize(const CCSize& size) override;
    void setPreferredSize(const CCSize& size);
    const CCSize& getPreferredSize() const { return m_preferredSize; }
    const CCSize& getOriginalSize() const { return m_originalSize; }

    void setCapInsets(const CCRect& capInsets);
    const CCRect& getCapInsets() const { return m_capInsets; }
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const { return m_insetLeft; }
    float getInsetTop() const { return m_insetTop; }
    float getInsetRight() const { return m_insetRight; }
    float getInsetBottom() const { return m_insetBottom; }

    // The batch that draws the pieces; null while empty.
    CCSpriteBatchNode* getBatchNode() const { return m_pBatch; }

protected:
    void colorChanged() override;

private:
    void insetsChanged();
    void cutPieces();
    void layoutPieces();
    CCSprite* makePiece(const CCRect& upright);

    CCStrongRef<CCSpriteBatchNode> m_pBatch;  // retained, and a child
    CCSprite* m_pieces[9] = {};             // children of the batch, row by row from the top-left
    CCRect m_spriteRect;
    bool m_bRectRotated = false;
    CCSize m_originalSize;
    CCSize m_preferredSize;
    CCRect m_capInsets;
    bool m_bInsetsFromEdges = false;
    float m_insetLeft = 0, m_insetTop = 0, m_insetRight = 0, m_insetBottom = 0;
};

#endif

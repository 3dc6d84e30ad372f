#ifndef QV_CCSPRITE_H
#define QV_CCSPRITE_H

#include "CCNodeRGBA.h"
#include "CCProtocols.h"
#include "ccTypes.h"
#include "CCStrongRef.h"

class CCGLProgram;
class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;

// A textured quad with colour: a rectangle of a texture drawn with "ShaderPositionTextureColor" (or the program set
// with setShaderProgram).
//
// Texture rectangles are in points, in the texture's coordinates with y growing down from its top edge. A rotated
// rectangle describes a piece stored turned 90 degrees clockwise in the texture: its size is the upright size, and the
// piece covers size.height x size.width points of the texture from the origin. setTextureRect(rect) shows an upright
// rectangle and makes the content size the rectangle's size; setTextureRect(rect, rotated, untrimmedSize) gives
// trimmed frames a larger content size, the rectangle placed by the frame offset (the offset of its centre from the
// untrimmed centre, y up). Flipping mirrors the texture coordinates and the offset, not the node.
//
// Colour: the quad carries the displayed colour and opacity; with opacityModifyRGB (the default for textures with
// premultiplied alpha) the colour is multiplied by the opacity, as premultiplied blending needs. Setting a texture
// resets the blend function to the texture's default: (GL_ONE, GL_ONE_MINUS_SRC_ALPHA) when its alpha is
// premultiplied, otherwise (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA). Every colour or opacity change runs the virtual
// updateColor().
//
// Alone, a sprite draws its quad with one draw call (nothing without a texture). Plain sprites (not a subclass) with the
// stock program that follow each other in a walk share one draw call while texture and blend function stay the same
// (CCQuadBatch); the picture is the same as drawing them one by one. Inside a CCSpriteBatchNode a sprite never draws
// itself: the batch draws every sprite of its subtree in one call, with the batch's texture, program and blend
// function. Children of a batched sprite must be sprites on the batch's texture.
class CCSprite : public CCRGBAMixin<CCNode>, public CCTextureProtocol {
public:
    // A sprite without texture.
    static CCSprite* create();
    // Null when the file cannot be loaded.
    static CCSprite* create(const char* file);
    static CCSprite* create(const char* file, const CCRect& rect);
    // The whole texture (its content size). Null for a null texture.
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    // Null for a null frame, or a frame whose texture cannot be loaded.
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    // Null for a name the sprite frame cache does not know.
    static CCSprite* createWithSpriteFrameName(const char* name);

    CCSprite();
    ~CCSprite() override;

    bool init() override;
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    // Loads through the texture cache, then initWithTexture(texture, rect) (the whole texture by default).
    virtual bool initWithFile(const char* file);
    virtual bool initWithFile(const char* file, const CCRect& rect);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* name);

    // The texture is retained. A batched sprite refuses any texture but its batch's.
    CCTexture2D* getTexture() override { return m_pobTexture; }
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }

    void setTextureRect(const CCRect& rect);
    void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    // The rectangle's lower-left corner in the node's space (non-zero for trimmed frames).
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }

    // Frames: texture, rectangle, rotation, offset and untrimmed size in one. A null frame is ignored.
    void setDisplayFrame(CCSpriteFrame* frame);
    // True when the sprite shows the frame's texture and rectangle.
    bool isFrameDisplayed(CCSpriteFrame* frame);
    // A new autoreleased frame describing what the sprite shows; null without a texture.
    CCSpriteFrame* displayFrame();

    void setFlipX(bool flipX);
    void setFlipY(bool flipY);
    bool isFlipX() const { return m_bFlipX; }
    bool isFlipY() const { return m_bFlipY; }

    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bOpacityModifyRGB; }
    // Writes the displayed colour and opacity into the quad.
    virtual void updateColor();

    // The quad in the node's space: corners tl, bl, tr, br at the offset position, texture coordinates of the
    // rectangle, the displayed colour. Its corners are 24 bytes apart (position at 0, colour at 12, tex coords at 16).
    const ccV3F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }
    // For nodes that reshape their quad; the next draw uses it as given (a batched sprite rewrites it on a change).
    void setQuad(const ccV3F_C4B_T2F_Quad& quad);

    // The batch that draws this sprite, or null when it draws itself.
    CCSpriteBatchNode* getBatchNode() const { return m_pobBatchNode; }

    using CCNode::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;
    using CCNode::removeChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void draw() override;
    bool joinsQuadBatch() const override;

protected:
    friend class CCSpriteBatchNode;

    // Sets the batch for the sprite and its subtree; null lets them draw themselves. The batch calls it.
    void setBatchNode(CCSpriteBatchNode* batchNode);
    void colorChanged() override { updateColor(); }
    void updateBlendFunc();
    void setTextureCoords(const CCRect& rect);
    void updateVertices();
    bool usesStockProgram() const;
    // The quad in the batch's space, recomputed when the sprite's transform, its parent's or its quad changed.
    const ccV3F_C4B_T2F_Quad& quadInBatch(const CCAffineTransform& parentToBatch, bool parentChanged,
                                          bool* changed);
    const CCAffineTransform& transformToBatch() const { return m_transformToBatch; }

    CCStrongRef<CCTexture2D> m_pobTexture;
    ccBlendFunc m_sBlendFunc = kCCBlendFuncDefault;
    CCRect m_obRect;
    bool m_bRectRotated = false;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    ccV3F_C4B_T2F_Quad m_sQuad{};
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    bool m_bOpacityModifyRGB = false;

    CCSpriteBatchNode* m_pobBatchNode = nullptr;  // not retained: the batch is an ancestor
    bool m_bQuadDirty = true;                       // the quad changed since the batch last read it
    CCAffineTransform m_lastLocalTransform{};
    CCAffineTransform m_transformToBatch{};
    ccV3F_C4B_T2F_Quad m_sBatchQuad{};
    // Whether m_pCheckedProgram, the program last looked at (not retained, only compared), is the stock one.
    mutable const CCGLProgram* m_pCheckedProgram = nullptr;
    mutable bool m_bStockProgram = false;
};

#endif

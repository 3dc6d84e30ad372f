#include "CCSprite.h"

#include <cstddef>
#include <typeinfo>
#include <utility>

#include "CCArray.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCGridBase.h"
#include "CCMatrixStack.h"
#include "CCQuadBatch.h"
#include "CCShaderCache.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

// Null until GL is ready, so a sprite can be set up earlier without a program; draw() asks again
// when it finds none.
CCGLProgram* spriteProgram()
{
    if (!CCEGLView::sharedOpenGLView()->isOpenGLReady()) return nullptr;
    return CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
}

CCRect wholeTexture(CCTexture2D* texture)
{
    CCSize size = texture->getContentSize();
    return CCRect(0, 0, size.width, size.height);
}

bool sameTransform(const CCAffineTransform& a, const CCAffineTransform& b)
{
    // Exact comparison: even the smallest movement counts as a change, so a slow drift cannot
    // leave the cached corners behind.
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Applies a 2D transform and passes z through. With a scale of 2 and a translation of (10, 5), the
// corner (3, 4) becomes (16, 13).
ccVertex3F applied(const CCAffineTransform& t, float x, float y, float z)
{
    return vertex3(t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty, z);
}

// A model-view without perspective keeps w at 1, so the corners can be moved to eye space ahead of the draw.
bool isAffine(const CCMat4& m) { return m.m[3] == 0 && m.m[7] == 0 && m.m[11] == 0 && m.m[15] == 1; }

ccV3F_C4B_T2F_Quad inEyeSpace(const ccV3F_C4B_T2F_Quad& quad, const CCMat4& m)
{
    // The matrix is stored column by column, so elements 12 to 14 are the translation. Only
    // positions change; colours and texture coordinates come along in the copy.
    ccV3F_C4B_T2F_Quad eye = quad;
    for (ccV3F_C4B_T2F* corner : {&eye.tl, &eye.bl, &eye.tr, &eye.br}) {
        const ccVertex3F v = corner->vertices;
        corner->vertices = vertex3(m.m[0] * v.x + m.m[4] * v.y + m.m[8] * v.z + m.m[12],
                                   m.m[1] * v.x + m.m[5] * v.y + m.m[9] * v.z + m.m[13],
                                   m.m[2] * v.x + m.m[6] * v.y + m.m[10] * v.z + m.m[14]);
    }
    return eye;
}

}  // namespace

CCSprite* CCSprite::create()
{
    return ccCreate<CCSprite>([](CCSprite* s) { return s->init(); });
}

CCSprite* CCSprite::create(const char* file)
{
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithFile(file); });
}

CCSprite* CCSprite::create(const char* file, const CCRect& rect)
{
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithFile(file, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture)
{
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithTexture(texture); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithTexture(texture, rect); });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrame(frame); });
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* name)
{
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrameName(name); });
}

CCSprite::CCSprite()
{
    m_obAnchorPoint = CCPoint(0.5f, 0.5f);
    m_lastLocalTransform = m_transformToBatch = CCAffineTransformIdentity;
    updateColor();
}

CCSprite::~CCSprite()
{
    // Children that outlive this sprite must not keep drawing through its batch.
    if (m_pobBatchNode) setBatchNode(nullptr);
}

// Succeeds without a texture, unlike the public overloads that refuse null. Such a sprite has an
// empty rectangle and draws nothing until it is given a texture and a rectangle.
bool CCSprite::init() { return initWithTexture(nullptr, CCRectZero, false); }

bool CCSprite::initWithTexture(CCTexture2D* texture)
{
    if (!texture) return false;
    return initWithTexture(texture, wholeTexture(texture), false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    if (!texture) return false;
    return initWithTexture(texture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    if (!CCNode::init()) return false;
    m_bFlipX = m_bFlipY = false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_obOffsetPosition = m_obUnflippedOffsetPositionFromCenter = CCPointZero;
    if (CCGLProgram* program = spriteProgram()) setShaderProgram(program);
    setTexture(texture);
    // setTexture() returns early when the sprite already holds this texture, or when both are
    // null, so the blending is set here in any case. setTextureRect() follows because setTexture()
    // can only compute coordinates from the previous rectangle.
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool CCSprite::initWithFile(const char* file)
{
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    return texture && initWithTexture(texture, wholeTexture(texture));
}

bool CCSprite::initWithFile(const char* file, const CCRect& rect)
{
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    return texture && initWithTexture(texture, rect);
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame || !frame->getTexture()) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The initialiser above used the trimmed rectangle as content size and a zero offset; this
    // puts in the frame's original size and its offset from the centre.
    setDisplayFrame(frame);
    return true;
}

bool CCSprite::initWithSpriteFrameName(const char* name)
{
    return initWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

// ---------------------------------------------------------------------------------------------------------------------
// Texture and rectangle

void CCSprite::setTexture(CCTexture2D* texture)
{
    if (m_pobBatchNode && texture != m_pobBatchNode->getTexture()) {
        CCLog("CCSprite: a batched sprite keeps the texture of its batch node");
        return;
    }
    if (texture == m_pobTexture) return;
    m_pobTexture.reset(texture);
    updateBlendFunc();
    setTextureCoords(m_obRect);
}

void CCSprite::updateBlendFunc()
{
    // Premultiplied pixels already contain their alpha, so the tint has to be scaled by the
    // opacity too. With straight alpha the blending does that multiplication, and scaling the tint
    // as well would count the opacity twice. No texture counts as premultiplied. Whatever
    // m_sBlendFunc held before is replaced.
    bool premultiplied = !m_pobTexture || m_pobTexture->hasPremultipliedAlpha();
    m_sBlendFunc = premultiplied ? kCCBlendFuncDefault : kCCBlendFuncAlpha;
    m_bOpacityModifyRGB = premultiplied;
    updateColor();
}

void CCSprite::setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }

void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize)
{
    // The order matters: setTextureCoords() reads the rotated flag, and updateVertices() reads the
    // content size and m_obRect. The size in rect is the upright one even for a rotated piece.
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    m_obRect = rect;
    setTextureCoords(rect);
    updateVertices();
}

void CCSprite::updateVertices()
{
    // Places the trimmed rectangle inside the untrimmed content. With a content width of 100, a
    // rectangle width of 60 and an offset of 5, x runs from 5 + 20 = 25 to 85. Flipped, the offset
    // becomes -5 and x runs from 15 to 75, the mirror image within the same 100.
    CCPoint relative = m_obUnflippedOffsetPositionFromCenter;
    if (m_bFlipX) relative.x = -relative.x;
    if (m_bFlipY) relative.y = -relative.y;
    m_obOffsetPosition.x = relative.x + (m_obContentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relative.y + (m_obContentSize.height - m_obRect.size.height) / 2;

    float x1 = m_obOffsetPosition.x, y1 = m_obOffsetPosition.y;
    float x2 = x1 + m_obRect.size.width, y2 = y1 + m_obRect.size.height;
    m_sQuad.bl.vertices = vertex3(x1, y1, 0);
    m_sQuad.br.vertices = vertex3(x2, y1, 0);
    m_sQuad.tl.vertices = vertex3(x1, y2, 0);
    m_sQuad.tr.vertices = vertex3(x2, y2, 0);
    m_bQuadDirty = true;
}

void CCSprite::setTextureCoords(const CCRect& rect)
{
    // Without a texture there is no size to divide by; setTexture() calls this again once there is
    // one.
    if (!m_pobTexture) return;
    float scale = CC_CONTENT_SCALE_FACTOR();
    float atlasWidth = static_cast<float>(m_pobTexture->getPixelsWide());
    float atlasHeight = static_cast<float>(m_pobTexture->getPixelsHigh());
    if (atlasWidth <= 0 || atlasHeight <= 0) return;
    // A rotated piece lies on its side: its upright height runs along the texture's x axis.
    float spanX = (m_bRectRotated ? rect.size.height : rect.size.width) * scale;
    float spanY = (m_bRectRotated ? rect.size.width : rect.size.height) * scale;
    // Fractions of the texture's pixel size: at a scale of 1, x = 32 and a width of 64 in a
    // 256-pixel texture give left = 0.125 and right = 0.375. Top is the smaller value, as it comes
    // from the rectangle's origin.
    float left = rect.origin.x * scale / atlasWidth;
    float right = (rect.origin.x * scale + spanX) / atlasWidth;
    float top = rect.origin.y * scale / atlasHeight;
    float bottom = (rect.origin.y * scale + spanY) / atlasHeight;

    if (m_bRectRotated) {
        // The flips trade axes here: the upright picture's x direction runs along the texture's
        // vertical axis, so a horizontal flip swaps top and bottom.
        if (m_bFlipX) std::swap(top, bottom);
        if (m_bFlipY) std::swap(left, right);
        // Turned back upright: the upright top-left corner lies at the piece's top-right in the texture.
        m_sQuad.bl.texCoords = tex2(left, top);
        m_sQuad.br.texCoords = tex2(left, bottom);
        m_sQuad.tl.texCoords = tex2(right, top);
        m_sQuad.tr.texCoords = tex2(right, bottom);
    } else {
        if (m_bFlipX) std::swap(left, right);
        if (m_bFlipY) std::swap(top, bottom);
        m_sQuad.bl.texCoords = tex2(left, bottom);
        m_sQuad.br.texCoords = tex2(right, bottom);
        m_sQuad.tl.texCoords = tex2(left, top);
        m_sQuad.tr.texCoords = tex2(right, top);
    }
    m_bQuadDirty = true;
}

// Replaces positions, colours and texture coordinates together. A later change of rectangle, flip
// or colour writes its own part over them again.
void CCSprite::setQuad(const ccV3F_C4B_T2F_Quad& quad)
{
    m_sQuad = quad;
    m_bQuadDirty = true;
}

// ---------------------------------------------------------------------------------------------------------------------
// Frames

void CCSprite::setDisplayFrame(CCSpriteFrame* frame)
{
    if (!frame) return;
    // Stored first because updateVertices(), reached through setTextureRect() below, reads it.
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    CCTexture2D* texture = frame->getTexture();
    if (texture && texture != m_pobTexture) setTexture(texture);
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame)
{
    // The offset and original size are not compared, so two frames that differ only in trimming
    // count as the same.
    return frame && frame->getTexture() == m_pobTexture && frame->getRect().equals(m_obRect) &&
           frame->isRotated() == m_bRectRotated;
}

// Builds a new frame from the current state on each call, so comparing its pointer with a cached
// frame fails; isFrameDisplayed() compares by content.
CCSpriteFrame* CCSprite::displayFrame()
{
    if (!m_pobTexture) return nullptr;
    return CCSpriteFrame::createWithTexture(m_pobTexture, m_obRect, m_bRectRotated,
                                            m_obUnflippedOffsetPositionFromCenter, m_obContentSize);
}

// ---------------------------------------------------------------------------------------------------------------------
// Flips and colour

void CCSprite::setFlipX(bool flipX)
{
    if (flipX == m_bFlipX) return;
    m_bFlipX = flipX;
    // A flip changes both the texture coordinates and the side on which the trimmed offset lies,
    // so both are recomputed. Passing the current content size keeps the untrimmed size.
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setFlipY(bool flipY)
{
    if (flipY == m_bFlipY) return;
    m_bFlipY = flipY;
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setOpacityModifyRGB(bool modify)
{
    if (modify == m_bOpacityModifyRGB) return;
    m_bOpacityModifyRGB = modify;
    updateColor();
}

void CCSprite::updateColor()
{
    ccColor4B color = ccc4(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    if (m_bOpacityModifyRGB) {
        // The product is computed as int, so it does not overflow a byte: 200 at an opacity of 128
        // gives 25600 / 255 = 100, rounded down.
        color.r = static_cast<GLubyte>(color.r * _displayedOpacity / 255);
        color.g = static_cast<GLubyte>(color.g * _displayedOpacity / 255);
        color.b = static_cast<GLubyte>(color.b * _displayedOpacity / 255);
    }
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = color;
    m_bQuadDirty = true;
}

// ---------------------------------------------------------------------------------------------------------------------
// Batching

void CCSprite::setBatchNode(CCSpriteBatchNode* batchNode)
{
    // Covers the whole subtree of sprites and skips children of other types; null detaches them.
    // The batch node is not retained here.
    m_pobBatchNode = batchNode;
    // Forces quadInBatch() to recompute for the new node even when the sprite itself has not
    // moved.
    m_bQuadDirty = true;
    if (!m_pChildren) return;
    for (CCObject* object : *m_pChildren) {
        if (CCSprite* child = dynamic_cast<CCSprite*>(object)) child->setBatchNode(batchNode);
    }
}

// Parents must be handled before their children: parentToBatch has to be current, and
// parentChanged must be true whenever it differs from the last call, because it is not compared
// here. When nothing changed, the cached quad is returned as it is.
const ccV3F_C4B_T2F_Quad& CCSprite::quadInBatch(const CCAffineTransform& parentToBatch, bool parentChanged,
                                                bool* changed)
{
    CCAffineTransform local = nodeToParentTransform();
    *changed = parentChanged || m_bQuadDirty || !sameTransform(local, m_lastLocalTransform);
    if (!*changed) return m_sBatchQuad;
    m_lastLocalTransform = local;
    m_transformToBatch = CCAffineTransformConcat(local, parentToBatch);
    // Starts from the untransformed quad each time; transforming the cached one again would pile
    // up the movements.
    m_sBatchQuad = m_sQuad;
    for (ccV3F_C4B_T2F* corner : {&m_sBatchQuad.bl, &m_sBatchQuad.br, &m_sBatchQuad.tl, &m_sBatchQuad.tr}) {
        corner->vertices = applied(m_transformToBatch, corner->vertices.x, corner->vertices.y, m_fVertexZ);
    }
    m_bQuadDirty = false;
    return m_sBatchQuad;
}

void CCSprite::addChild(CCNode* child, int zOrder, int tag)
{
    if (m_pobBatchNode) {
        CCSprite* sprite = dynamic_cast<CCSprite*>(child);
        // A null child fails the cast too and is refused here with the log line.
        if (!sprite || sprite->getTexture() != m_pobBatchNode->getTexture()) {
            CCLog("CCSprite: a batched sprite takes only sprites on its batch node's texture as children");
            return;
        }
        CCNode::addChild(child, zOrder, tag);
        sprite->setBatchNode(m_pobBatchNode);
        return;
    }
    CCNode::addChild(child, zOrder, tag);
}

void CCSprite::removeChild(CCNode* child, bool cleanup)
{
    CCSprite* sprite = m_pobBatchNode ? dynamic_cast<CCSprite*>(child) : nullptr;
    // Removal may drop the last reference, and the sprite is still needed below to check its
    // parent and clear its batch node.
    if (sprite) sprite->retain();
    CCNode::removeChild(child, cleanup);
    if (sprite) {
        if (sprite->getParent() != this) sprite->setBatchNode(nullptr);
        sprite->release();
    }
}

void CCSprite::removeAllChildrenWithCleanup(bool cleanup)
{
    if (m_pobBatchNode && m_pChildren) {
        // Done before the removal, while the list still names the children. One that is retained
        // elsewhere would otherwise keep pointing at the batch node.
        for (CCObject* object : *m_pChildren) {
            if (CCSprite* child = dynamic_cast<CCSprite*>(object)) child->setBatchNode(nullptr);
        }
    }
    CCNode::removeAllChildrenWithCleanup(cleanup);
}

// ---------------------------------------------------------------------------------------------------------------------
// Drawing

bool CCSprite::usesStockProgram() const
{
    // Remembers the answer for the last program seen, so the shader cache is asked again only when
    // the sprite's program pointer changes.
    if (m_pShaderProgram != m_pCheckedProgram) {
        m_pCheckedProgram = m_pShaderProgram;
        m_bStockProgram = m_pShaderProgram && m_pShaderProgram == spriteProgram();
    }
    return m_bStockProgram;
}

// The exact type is compared because a dynamic_cast would accept subclasses as well. The answer
// follows the current batch node, texture, grid and program, so ask again instead of storing it.
bool CCSprite::joinsQuadBatch() const
{
    // A subclass may draw more than its quad, and a grid draws the sprite into its own framebuffer.
    return typeid(*this) == typeid(CCSprite) && !m_pobBatchNode && m_pobTexture && !(m_pGrid && m_pGrid->isActive()) &&
           usesStockProgram();
}

void CCSprite::draw()
{
    if (m_pobBatchNode || !m_pobTexture) return;
    if (!m_pShaderProgram) setShaderProgram(spriteProgram());
    if (!m_pShaderProgram) return;
    CCQuadBatch& batch = CCQuadBatch::shared();
    if (batch.isOpen()) {
        const CCMat4 modelView = ccglGetMatrix(kCCMatrixModelView);
        if (isAffine(modelView)) {
            batch.add(inEyeSpace(m_sQuad, modelView), m_pobTexture->getName(), m_pShaderProgram, m_sBlendFunc);
            return;
        }
        batch.flush();
    }
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture->getName());
    ccGLPointVertices(&m_sQuad.tl);
    ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

#include "CCScale9Sprite.h"

#include <algorithm>

#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

namespace {

// A failed init deletes the object at once, so callers get either a ready, autoreleased sprite or
// null.
template <class Init>
CCScale9Sprite* make(Init init)
{
    CCScale9Sprite* sprite = new CCScale9Sprite();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool isZero(const CCRect& rect) { return rect.equals(CCRectZero); }

}  // namespace

CCScale9Sprite* CCScale9Sprite::create()
{
    return make([](CCScale9Sprite* s) { return s->init(); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect, const CCRect& capInsets)
{
    return make([&](CCScale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file)
{
    return create(file, CCRectZero, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets)
{
    return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* name, const CCRect& capInsets)
{
    CCSpriteFrame* frame = name ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) : nullptr;
    return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

CCScale9Sprite::~CCScale9Sprite() = default;

bool CCScale9Sprite::init()
{
    if (!CCNode::init()) return false;
    m_obAnchorPoint = CCPoint(0.5f, 0.5f);
    return true;
}

bool CCScale9Sprite::initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets)
{
    if (!init() || !file) return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return false;
    // Nine is the batch's capacity, one quad for each piece.
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 9);
    CCRect used = rect;
    // A zero rectangle stands for the whole texture: a 90 x 60 image is used as (0, 0, 90, 60).
    if (isZero(used)) used = CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    return batch && updateWithBatchNode(batch, used, false, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets)
{
    if (!init() || !frame || !frame->getTexture()) return false;
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(frame->getTexture(), 9);
    return batch && updateWithBatchNode(batch, frame->getRect(), frame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                       const CCRect& capInsets)
{
    return init() && updateWithBatchNode(batch, rect, rotated, capInsets);
}

bool CCScale9Sprite::updateWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                         const CCRect& capInsets)
{
    if (!batch || !batch->getTexture() || (batch->getParent() && batch != m_pBatch)) return false;
    if (m_pBatch != batch) {
        if (m_pBatch) CCNode::removeChild(m_pBatch, true);
        m_pBatch.reset(batch);
        CCNode::addChild(m_pBatch);
    }
    m_spriteRect = rect;
    m_bRectRotated = rotated;
    m_originalSize = rect.size;
    if (!m_bInsetsFromEdges) m_capInsets = capInsets;
    insetsChanged();
    if (m_preferredSize.width <= 0 && m_preferredSize.height <= 0) CCNode::setContentSize(m_originalSize);
    layoutPieces();
    return true;
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame || !frame->getTexture()) return;
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(frame->getTexture(), 9);
    if (batch) updateWithBatchNode(batch, frame->getRect(), frame->isRotated(), m_capInsets);
}

void CCScale9Sprite::setContentSize(const CCSize& size)
{
    CCNode::setContentSize(size);
    layoutPieces();
}

void CCScale9Sprite::setPreferredSize(const CCSize& size)
{
    // A size of zero or less both ways lets the next picture set the content size again, though
    // the content size takes the given value at once.
    m_preferredSize = size;
    setContentSize(size);
}

void CCScale9Sprite::setCapInsets(const CCRect& capInsets)
{
    m_bInsetsFromEdges = false;
    m_capInsets = capInsets;
    insetsChanged();
    layoutPieces();
}

void CCScale9Sprite::setInsetLeft(float inset)
{
    // The other three distances keep their values. On a 90 x 60 picture with cap (30, 20, 30, 20),
    // a left inset of 10 gives the cap (10, 20, 50, 20).
    m_insetLeft = inset;
    m_bInsetsFromEdges = true;
    insetsChanged();
    layoutPieces();
}

void CCScale9Sprite::setInsetTop(float inset)
{
    m_insetTop = inset;
    m_bInsetsFromEdges = true;
    insetsChanged();
    layoutPieces();
}

void CCScale9Sprite::setInsetRight(float inset)
{
    m_insetRight = inset;
    m_bInsetsFromEdges = true;
    insetsChanged();
    layoutPieces();
}

void CCScale9Sprite::setInsetBottom(float inset)
{
    m_insetBottom = inset;
    m_bInsetsFromEdges = true;
    insetsChanged();
    layoutPieces();
}

// Settles the cut (the cap rectangle and the four insets agree afterwards) and cuts the pieces again.
void CCScale9Sprite::insetsChanged()
{
    const float w = m_originalSize.width, h = m_originalSize.height;
    if (m_bInsetsFromEdges) {
        // Four zero distances become a zero rectangle and so a cut in thirds; without this test
        // the centre would take the whole picture.
        const bool none = m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0;
        m_capInsets = none ? CCRectZero
                           : CCRect(m_insetLeft, m_insetTop, w - m_insetLeft - m_insetRight,
                                    h - m_insetTop - m_insetBottom);
    }
    if (!m_bInsetsFromEdges) {
        const CCRect cap = isZero(m_capInsets) ? CCRect(w / 3, h / 3, w / 3, h / 3) : m_capInsets;
        // Right and bottom are measured from the far edges: for w = 90 and a cap from x = 20 to
        // 60, left is 20 and right is 30. A cut in thirds reports 0 for all four.
        m_insetLeft = isZero(m_capInsets) ? 0 : cap.origin.x;
        m_insetTop = isZero(m_capInsets) ? 0 : cap.origin.y;
        m_insetRight = isZero(m_capInsets) ? 0 : w - cap.getMaxX();
        m_insetBottom = isZero(m_capInsets) ? 0 : h - cap.getMaxY();
    }
    cutPieces();
}

CCSprite* CCScale9Sprite::makePiece(const CCRect& upright)
{
    // An empty cell has no sprite; its slot stays null and later loops skip it.
    if (upright.size.width <= 0 || upright.size.height <= 0) return nullptr;
    // A rotated picture lies turned clockwise in the sheet: upright (x, y) sits at (H - y, x) of the stored piece.
    const CCRect& r = m_spriteRect;
    // For a 90 x 60 picture stored turned at (100, 200), the upright cell (0, 0, 30, 20) starts at
    // x = 100 + 60 - 20 = 140 and y = 200. Width and height stay upright; the rotated flag passed
    // below accounts for the turn.
    const CCRect inTexture =
        m_bRectRotated
            ? CCRect(r.origin.x + r.size.height - upright.getMaxY(), r.origin.y + upright.origin.x,
                     upright.size.width, upright.size.height)
            : CCRect(r.origin.x + upright.origin.x, r.origin.y + upright.origin.y, upright.size.width,
                     upright.size.height);
    CCSprite* piece = new CCSprite();
    if (!piece->initWithTexture(m_pBatch->getTexture(), inTexture, m_bRectRotated)) {
        delete piece;
        return nullptr;
    }
    piece->autorelease();
    // With the anchor in the lower-left corner, layoutPieces can place a piece by that corner and
    // scaling leaves the corner in place.
    piece->setAnchorPoint(CCPointZero);
    return piece;
}

void CCScale9Sprite::cutPieces()
{
    // Insets set before there is a picture are only stored; updateWithBatchNode makes the cut
    // later.
    if (!m_pBatch) return;
    m_pBatch->removeAllChildrenWithCleanup(true);
    std::fill(std::begin(m_pieces), std::end(m_pieces), nullptr);
    const float w = m_originalSize.width, h = m_originalSize.height;
    const CCRect cap = isZero(m_capInsets) ? CCRect(w / 3, h / 3, w / 3, h / 3) : m_capInsets;
    // Negative origins count as 0 and the centre ends at the picture's far edge: w = 90 with a cap
    // at x = 60, 50 wide, gives columns of 60, 30 and 0.
    const float left = std::max(0.f, cap.origin.x), top = std::max(0.f, cap.origin.y);
    const float midW = std::max(0.f, std::min(cap.size.width, w - left));
    const float midH = std::max(0.f, std::min(cap.size.height, h - top));
    const float xs[3] = {0, left, left + midW}, ws[3] = {left, midW, w - left - midW};
    const float ys[3] = {0, top, top + midH}, hs[3] = {top, midH, h - top - midH};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            CCSprite* piece = makePiece(CCRect(xs[col], ys[row], ws[col], hs[row]));
            m_pieces[row * 3 + col] = piece;
            if (piece) m_pBatch->addChild(piece);
        }
    }
    // New sprites start white and opaque, so the displayed colour and opacity are applied after
    // each cut.
    colorChanged();
}

void CCScale9Sprite::layoutPieces()
{
    if (!m_pBatch) return;
    // Column widths and row heights of the picture, taken from the pieces that exist.
    float colW[3] = {0, 0, 0}, rowH[3] = {0, 0, 0};
    for (int i = 0; i < 9; ++i) {
        if (!m_pieces[i]) continue;
        colW[i % 3] = m_pieces[i]->getContentSize().width;
        rowH[i / 3] = m_pieces[i]->getContentSize().height;
    }
    const CCSize size = getContentSize();
    // If the size is less than the two borders together, the centre shrinks to 0 and the borders
    // keep their size.
    const float midW = std::max(0.f, size.width - colW[0] - colW[2]);
    const float midH = std::max(0.f, size.height - rowH[0] - rowH[2]);
    // A 90 wide picture cut in thirds and stretched to 150 has midW = 90, so the centre column is
    // scaled by 90 / 30 = 3. The test avoids dividing by an absent column's 0.
    const float scaleX[3] = {1, colW[1] > 0 ? midW / colW[1] : 0, 1};
    const float scaleY[3] = {1, rowH[1] > 0 ? midH / rowH[1] : 0, 1};
    const float x[3] = {0, colW[0], colW[0] + midW};
    // Rows run from the top of the picture; node space runs up.
    const float y[3] = {rowH[2] + midH, rowH[2], 0};
    for (int i = 0; i < 9; ++i) {
        CCSprite* piece = m_pieces[i];
        if (!piece) continue;
        piece->setPosition(CCPoint(x[i % 3], y[i / 3]));
        piece->setScaleX(scaleX[i % 3]);
        piece->setScaleY(scaleY[i / 3]);
    }
}

void CCScale9Sprite::colorChanged()
{
    for (CCSprite* piece : m_pieces) {
        if (!piece) continue;
        piece->setColor(_displayedColor);
        piece->setOpacity(_displayedOpacity);
    }
}

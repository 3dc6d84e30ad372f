/*
 * Stretches a picture to any size while its corners keep theirs, by cutting it into a three by
 * three grid of sprites in one batch node. The factories and init overloads reduce a file, frame
 * or texture to a batch, a rectangle, a rotation flag and cap insets, which updateWithBatchNode
 * slices into m_pieces. Changing the insets or picture slices again. Changing the size only marks
 * the layout as stale, and visit then has updatePositions scale and place the pieces before
 * drawing. Colour and opacity are passed to the pieces and put back after a new slicing.
 */
#include "widget/QVScale9Sprite.h"

#include "CCArray.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

namespace qvframework {
namespace widget {

namespace {

// The values are both the indices into m_pieces and the child tags in the batch, and getPiece
// takes them as plain numbers, so they must stay within 0 to 8.
enum Piece { kCentre = 0, kTop = 1, kLeft = 2, kRight = 3, kBottom = 4, kTopRight = 5, kTopLeft = 6,
             kBottomRight = 7, kBottomLeft = 8 };

// One quad for each piece, so the batch need not grow while it is filled.
const unsigned int kBatchCapacity = 9;

// The z order puts the centre lowest, the edges above it and the corners on top.
struct PieceLayout {
    Piece piece;
    int zOrder;
};

// Creation order of the pieces.
const PieceLayout kPieceOrder[] = {{kCentre, 0},  {kTop, 1},      {kBottom, 1},     {kLeft, 1},        {kRight, 1},
                                   {kTopLeft, 2}, {kTopRight, 2}, {kBottomLeft, 2}, {kBottomRight, 2}};

// The region of a piece inside the sprite rectangle (origin top-left, y down), from the centre region c of W x H.
CCRect regionOf(Piece piece, const CCRect& c, float W, float H)
{
    // Each axis is split in three: before, inside and after the centre region. For a 90 x 60
    // picture with centre (30, 20, 30, 20), x is 0, 30, 60 and each width is 30, so the top right
    // piece is (60, 0, 30, 20).
    const float x[] = {0, c.origin.x, c.origin.x + c.size.width};
    const float w[] = {c.origin.x, c.size.width, W - (c.origin.x + c.size.width)};
    const float y[] = {0, c.origin.y, c.origin.y + c.size.height};
    const float h[] = {c.origin.y, c.size.height, H - (c.origin.y + c.size.height)};
    int column = 1, row = 1;
    switch (piece) {
    case kCentre: break;
    case kTop: row = 0; break;
    case kLeft: column = 0; break;
    case kRight: column = 2; break;
    case kBottom: row = 2; break;
    case kTopRight: column = 2; row = 0; break;
    case kTopLeft: column = 0; row = 0; break;
    case kBottomRight: column = 2; row = 2; break;
    case kBottomLeft: column = 0; row = 2; break;
    }
    return CCRect(x[column], y[row], w[column], h[row]);
}

// Where an upright region of a rotated rectangle lies in the sheet: the piece is stored turned a quarter clockwise,
// so the upright point (u, v) sits at (rect.x + H - v, rect.y + u).
CCRect rotatedRegion(const CCRect& region, const CCRect& rect)
{
    // For a frame at (10, 20) that is 30 x 60 upright, its top left region (0, 0, 10, 20) lands at
    // x = 10 + 60 - 0 - 20 = 50, y = 20. Width and height stay upright, because a sprite made with
    // the rotated flag swaps them itself.
    return CCRect(rect.origin.x + rect.size.height - region.origin.y - region.size.height,
                  rect.origin.y + region.origin.x, region.size.width, region.size.height);
}

CCSprite* makePiece(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    CCSprite* sprite = new CCSprite();
    if (!sprite->initWithTexture(texture, rect, rotated)) {
        // Deleted directly, since nothing else holds the sprite and it has not yet been given to
        // the autorelease pool.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

template <class Init>
QVScale9Sprite* make(Init init)
{
    return ccCreate<QVScale9Sprite>(init);
}

// Makes a new batch on each call, which suits updateWithBatchNode: it refuses a batch that already
// belongs to another node. A null texture gives a null batch.
CCSpriteBatchNode* batchOn(CCTexture2D* texture)
{
    return texture ? CCSpriteBatchNode::createWithTexture(texture, kBatchCapacity) : nullptr;
}

}  // namespace

QVScale9Sprite* QVScale9Sprite::create()
{
    return make([](QVScale9Sprite* s) { return s->init(); });
}
QVScale9Sprite* QVScale9Sprite::create(const char* file, const CCRect& rect, const CCRect& capInsets)
{
    return make([&](QVScale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}
QVScale9Sprite* QVScale9Sprite::create(const char* file, const CCRect& rect)
{
    return make([&](QVScale9Sprite* s) { return s->initWithFile(file, rect); });
}
// With the insets first, the rectangle describes the centre region and the whole texture is
// sliced; in the overload with the file first, a single rectangle selects the part of the texture
// to use.
QVScale9Sprite* QVScale9Sprite::create(const CCRect& capInsets, const char* file)
{
    return make([&](QVScale9Sprite* s) { return s->initWithFile(capInsets, file); });
}
QVScale9Sprite* QVScale9Sprite::create(const char* file)
{
    return make([&](QVScale9Sprite* s) { return s->initWithFile(file); });
}
QVScale9Sprite* QVScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets)
{
    return make([&](QVScale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}
QVScale9Sprite* QVScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return make([&](QVScale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}
QVScale9Sprite* QVScale9Sprite::createWithSpriteFrameName(const char* name, const CCRect& capInsets)
{
    return make([&](QVScale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}
QVScale9Sprite* QVScale9Sprite::createWithSpriteFrameName(const char* name)
{
    QVScale9Sprite* sprite = make([&](QVScale9Sprite* s) { return s->initWithSpriteFrameName(name); });
    if (!sprite) CCLog("Could not allocate QVScale9Sprite()");
    return sprite;
}
QVScale9Sprite* QVScale9Sprite::createWithTexture(CCTexture2D* texture)
{
    return make([&](QVScale9Sprite* s) { return s->initWithTexture(texture); });
}
QVScale9Sprite* QVScale9Sprite::createWithTexture(CCTexture2D* texture, const CCRect& capInsets)
{
    return make([&](QVScale9Sprite* s) { return s->initWithTexture(texture, capInsets); });
}

QVScale9Sprite::QVScale9Sprite() = default;

QVScale9Sprite::~QVScale9Sprite()
{
    // The pieces and the batch each carry a reference taken in updateWithBatchNode, apart from
    // those held by the node tree, and these are given back here.
    releasePieces();
    if (m_batch) m_batch->release();
}

bool QVScale9Sprite::init() { return initWithBatchNode(nullptr, CCRectZero, false, CCRectZero); }

bool QVScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                       const CCRect& capInsets)
{
    // A null batch is accepted and leaves an empty sprite: no pieces, and the colour, opacity and
    // inset calls do nothing until a picture is set.
    if (batch) {
        // A batch that belongs to another node makes the initialisation fail.
        if (!updateWithBatchNode(batch, rect, rotated, capInsets)) return false;
        setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    m_positionsDirty = true;
    return true;
}

bool QVScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, const CCRect& capInsets)
{
    return initWithBatchNode(batch, rect, false, capInsets);
}

bool QVScale9Sprite::initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets)
{
    // A null or empty name gives a null texture and so a null batch. The result is then an empty
    // sprite, not a failure, unlike the frame and texture versions, which return false without a
    // texture.
    CCTexture2D* texture = file && *file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    return initWithBatchNode(batchOn(texture), rect, false, capInsets);
}
bool QVScale9Sprite::initWithFile(const char* file, const CCRect& rect) { return initWithFile(file, rect, CCRectZero); }
bool QVScale9Sprite::initWithFile(const CCRect& capInsets, const char* file)
{
    return initWithFile(file, CCRectZero, capInsets);
}
bool QVScale9Sprite::initWithFile(const char* file) { return initWithFile(file, CCRectZero, CCRectZero); }

bool QVScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets)
{
    CCTexture2D* texture = frame ? frame->getTexture() : nullptr;
    if (!texture) return false;
    // The frame's rectangle holds its position in the sheet with its upright size, so the rotation
    // flag has to travel with it for the slicing to find the right pixels.
    return initWithBatchNode(batchOn(texture), frame->getRect(), frame->isRotated(), capInsets);
}
bool QVScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame) { return initWithSpriteFrame(frame, CCRectZero); }

bool QVScale9Sprite::initWithSpriteFrameName(const char* name, const CCRect& capInsets)
{
    // A name the cache does not know gives no frame, and the initialisation fails.
    CCSpriteFrame* frame = name ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) : nullptr;
    return frame && initWithSpriteFrame(frame, capInsets);
}
bool QVScale9Sprite::initWithSpriteFrameName(const char* name) { return initWithSpriteFrameName(name, CCRectZero); }

bool QVScale9Sprite::initWithTexture(CCTexture2D* texture) { return initWithTexture(texture, CCRectZero); }
bool QVScale9Sprite::initWithTexture(CCTexture2D* texture, const CCRect& capInsets)
{
    if (!texture) return false;
    // The zero rectangle stands for the whole texture; updateWithBatchNode replaces it with the
    // real size.
    return initWithBatchNode(batchOn(texture), CCRectZero, false, capInsets);
}

void QVScale9Sprite::releasePieces()
{
    // Clearing each slot matters as much as releasing it: a piece that cannot be made in the next
    // slicing leaves its slot untouched, and it must then read as null.
    for (CCSprite*& piece : m_pieces) {
        if (piece) piece->release();
        piece = nullptr;
    }
}

bool QVScale9Sprite::updateWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                         const CCRect& capInsets)
{
    // Both refusals come before anything is changed, so a failed call leaves the present picture
    // in place.
    if (!batch) return false;
    // The batch becomes this node's child: one that another node holds (another nine-slice sprite's) is refused
    // rather than added a second time, which the engine stops on.
    if (batch->getParent() && batch->getParent() != this) {
        CCLog("QVScale9Sprite: the sprite batch already has a parent; give each nine-slice sprite its own batch");
        return false;
    }
    // Remembered here so that the new pieces, which start with their own defaults, can be given
    // the same look at the end.
    const GLubyte opacity = m_opacity;
    const ccColor3B color = m_color;

    // Only the old batch leaves this node: children a caller added stay.
    if (m_batch) removeChild(m_batch, true);
    releasePieces();
    // When setCapInsets passes the current batch back in, the reference already held keeps it
    // alive while it is out of the tree, and a second retain would never be balanced.
    if (batch != m_batch) {
        batch->retain();
        if (m_batch) m_batch->release();
        m_batch = batch;
    }
    // A reused batch still holds the pieces of the previous slicing, which would otherwise be
    // drawn together with the new ones.
    m_batch->removeAllChildrenWithCleanup(true);

    m_capInsets = capInsets;
    CCTexture2D* texture = m_batch->getTexture();
    CCRect sliced = rect;
    if (sliced.equals(CCRectZero) && texture) sliced = CCRect(0, 0, texture->getContentSize().width,
                                                              texture->getContentSize().height);
    // The resolved rectangle is stored, not the zero one passed in, so that later inset changes
    // and margins work from real sizes.
    m_spriteRect = sliced;
    m_spriteFrameRotated = rotated;
    m_originalSize = sliced.size;
    m_preferredSize = m_originalSize;

    const float W = sliced.size.width, H = sliced.size.height;
    // Without insets the picture is cut into equal thirds: 90 x 60 gives a centre region at (30,
    // 20) of 30 x 20.
    m_capInsetsInUse = capInsets.equals(CCRectZero) ? CCRect(W / 3, H / 3, W / 3, H / 3) : capInsets;

    if (texture) {
        for (const PieceLayout& layout : kPieceOrder) {
            const CCRect region = regionOf(layout.piece, m_capInsetsInUse, W, H);
            // Regions are worked out on the upright picture from its own corner, so they still
            // have to be moved to the picture's place in the sheet, and turned if the frame is
            // rotated.
            const CCRect inSheet = rotated ? rotatedRegion(region, sliced)
                                           : CCRect(region.origin.x + sliced.origin.x,
                                                    region.origin.y + sliced.origin.y, region.size.width,
                                                    region.size.height);
            CCSprite* piece = makePiece(texture, inSheet, rotated);
            if (!piece) continue;
            // Keeps the pointer in m_pieces valid even if the batch drops the sprite;
            // releasePieces gives the reference back.
            piece->retain();
            m_pieces[layout.piece] = piece;
            m_batch->addChild(piece, layout.zOrder, layout.piece);
        }
    }

    // Each slicing returns the node to the picture's own size. A caller that wants to keep a
    // stretched size has to restore it, as setCapInsets does.
    setContentSize(m_originalSize);
    addChild(m_batch);
    // Skipped on the first slicing, when there is no earlier look to carry over.
    if (m_appearanceApplied) {
        setOpacity(opacity);
        setColor(color);
    }
    m_appearanceApplied = true;
    return true;
}

void QVScale9Sprite::setSpriteFrame(CCSpriteFrame* frame)
{
    CCTexture2D* texture = frame ? frame->getTexture() : nullptr;
    if (!texture) return;
    // The new picture starts with default thirds and at its own size; a stretched size has to be
    // set again afterwards.
    updateWithBatchNode(batchOn(texture), frame->getRect(), frame->isRotated(), CCRectZero);
    // Margins measured on the old picture would not fit the new one, and the next margin call
    // would bring them back if they stayed.
    m_insetLeft = m_insetTop = m_insetRight = m_insetBottom = 0;
}

void QVScale9Sprite::setTexture(CCTexture2D* texture)
{
    if (!texture) return;
    // Goes through the initialiser, so unlike setSpriteFrame this also moves the anchor back to
    // the centre.
    initWithBatchNode(batchOn(texture), CCRectZero, CCRectZero);
}

QVScale9Sprite* QVScale9Sprite::resizableSpriteWithCapInsets(const CCRect& capInsets)
{
    CCTexture2D* texture = m_batch ? m_batch->getTexture() : nullptr;
    const CCRect rect = m_spriteRect;
    const bool rotated = m_spriteFrameRotated;
    // The copy gets a batch of its own, since a batch can have only one parent. It shares the
    // texture and the source rectangle but takes over neither size nor colour. From an empty
    // sprite it is empty too.
    return make([&](QVScale9Sprite* s) { return s->initWithBatchNode(batchOn(texture), rect, rotated, capInsets); });
}

void QVScale9Sprite::setPreferredSize(const CCSize& size)
{
    setContentSize(size);
    m_preferredSize = size;
}

void QVScale9Sprite::setCapInsets(const CCRect& capInsets)
{
    if (!m_batch) return;
    // Saved because slicing again resets the node to the picture's own size.
    const CCSize size = getContentSize();
    updateWithBatchNode(m_batch, m_spriteRect, m_spriteFrameRotated, capInsets);
    setContentSize(size);
}

// Each margin call slices the picture again with the other three margins as they stand, so setting
// all four rebuilds the pieces four times.
void QVScale9Sprite::setInsetLeft(float inset)
{
    m_insetLeft = inset;
    updateCapInsetsFromMargins();
}
void QVScale9Sprite::setInsetTop(float inset)
{
    m_insetTop = inset;
    updateCapInsetsFromMargins();
}
void QVScale9Sprite::setInsetRight(float inset)
{
    m_insetRight = inset;
    updateCapInsetsFromMargins();
}
void QVScale9Sprite::setInsetBottom(float inset)
{
    m_insetBottom = inset;
    updateCapInsetsFromMargins();
}

// Margins are measured on the upright picture, rotated frame or not: the slicing works upright.
void QVScale9Sprite::updateCapInsetsFromMargins()
{
    // All margins at zero mean the default thirds, not a picture without borders.
    if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0) {
        setCapInsets(CCRectZero);
        return;
    }
    const CCSize size = m_spriteRect.size;
    // Margins turn into a centre region: on a 90 x 60 picture, left 10, top 5, right 20 and bottom
    // 15 give (10, 5, 60, 40).
    setCapInsets(CCRect(m_insetLeft, m_insetTop, size.width - m_insetLeft - m_insetRight,
                        size.height - m_insetTop - m_insetBottom));
}

void QVScale9Sprite::setContentSize(const CCSize& size)
{
    CCNodeRGBA::setContentSize(size);
    // Only marks the layout, so several size changes before a frame cost one pass. Until the next
    // visit the pieces keep their former places and scales.
    m_positionsDirty = true;
}

void QVScale9Sprite::visit()
{
    if (m_positionsDirty) {
        // Must run before the base visit, which draws the children.
        updatePositions();
        m_positionsDirty = false;
    }
    CCNodeRGBA::visit();
}

CCSprite* QVScale9Sprite::getPiece(int tag) const { return tag >= 0 && tag < 9 ? m_pieces[tag] : nullptr; }

void QVScale9Sprite::updatePositions()
{
    CCSprite* topLeft = m_pieces[kTopLeft];
    CCSprite* topRight = m_pieces[kTopRight];
    CCSprite* bottomLeft = m_pieces[kBottomLeft];
    CCSprite* bottomRight = m_pieces[kBottomRight];
    CCSprite* centre = m_pieces[kCentre];
    // The corners and the centre supply all the measurements, so nothing is placed if one is
    // missing. The edge pieces are optional and are tested one by one below.
    if (!topLeft || !topRight || !bottomLeft || !bottomRight || !centre) return;

    const CCSize size = getContentSize();
    const CCSize centreSize = centre->getContentSize();
    // What the corners leave over is filled by the centre. For a 90 x 60 picture cut in thirds and
    // shown at 150 x 100, that is 150 - 30 - 30 = 90 wide, a scale of 3 for the 30 wide centre.
    const float sizableWidth = size.width - topLeft->getContentSize().width - topRight->getContentSize().width;
    const float sizableHeight = size.height - topLeft->getContentSize().height - bottomRight->getContentSize().height;
    // A centre without width or height collapses on that axis instead of dividing by zero.
    const float scaleX = centreSize.width > 0 ? sizableWidth / centreSize.width : 0;
    const float scaleY = centreSize.height > 0 ? sizableHeight / centreSize.height : 0;
    centre->setScaleX(scaleX);
    centre->setScaleY(scaleY);
    const float rescaledWidth = centreSize.width * scaleX;
    const float rescaledHeight = centreSize.height * scaleY;
    const float leftWidth = bottomLeft->getContentSize().width;
    const float bottomHeight = bottomLeft->getContentSize().height;

    // With the anchor at the lower left, each position below is simply the sum of the sizes to the
    // left of and beneath the piece.
    for (CCSprite* piece : m_pieces) {
        if (piece) piece->setAnchorPoint(CCPoint(0, 0));
    }
    // In the 150 x 100 example the right column starts at 30 + 90 = 120 and the top row at 20 + 60
    // = 80.
    const float right = leftWidth + rescaledWidth;
    const float top = bottomHeight + rescaledHeight;
    bottomLeft->setPosition(CCPoint(0, 0));
    bottomRight->setPosition(CCPoint(right, 0));
    topLeft->setPosition(CCPoint(0, top));
    topRight->setPosition(CCPoint(right, top));
    if (CCSprite* left = m_pieces[kLeft]) {
        left->setPosition(CCPoint(0, bottomHeight));
        // Side pieces stretch along one axis only, by the centre's factor, so they meet the
        // corners and the border keeps its thickness.
        left->setScaleY(scaleY);
    }
    if (CCSprite* rightPiece = m_pieces[kRight]) {
        rightPiece->setPosition(CCPoint(right, bottomHeight));
        rightPiece->setScaleY(scaleY);
    }
    if (CCSprite* bottom = m_pieces[kBottom]) {
        bottom->setPosition(CCPoint(leftWidth, 0));
        bottom->setScaleX(scaleX);
    }
    if (CCSprite* topPiece = m_pieces[kTop]) {
        topPiece->setPosition(CCPoint(leftWidth, top));
        topPiece->setScaleX(scaleX);
    }
    centre->setPosition(CCPoint(leftWidth, bottomHeight));
}

void QVScale9Sprite::setColor(const ccColor3B& color)
{
    // Without a batch the colour is not even stored, so one set on an empty sprite has no effect
    // on a picture given later.
    if (!m_batch) return;
    m_color = color;
    // The engine creates the child array with the first child, so a batch without pieces has none.
    if (!m_batch->getChildren()) return;
    for (CCObject* child : m_batch->getChildren()->data()) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) rgba->setColor(color);
    }
}

void QVScale9Sprite::setOpacity(GLubyte opacity)
{
    if (!m_batch) return;
    // Stored before the children are looked at, so the next slicing can apply it to its new
    // pieces.
    m_opacity = opacity;
    if (!m_batch->getChildren()) return;
    for (CCObject* child : m_batch->getChildren()->data()) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) rgba->setOpacity(opacity);
    }
}

void QVScale9Sprite::setOpacityModifyRGB(bool modify)
{
    if (!m_batch) return;
    m_opacityModifyRGB = modify;
    if (!m_batch->getChildren()) return;
    // Goes over the batch's children, not m_pieces, so a sprite a caller has added to the batch is
    // affected as well.
    for (CCObject* child : m_batch->getChildren()->data()) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) rgba->setOpacityModifyRGB(modify);
    }
}

void QVScale9Sprite::updateDisplayedColor(const ccColor3B& parentColor)
{
    CCNodeRGBA::updateDisplayedColor(parentColor);
    // The batch node takes no part in colour cascading, so the base class cannot reach the pieces
    // through it; they get the colour directly.
    setColor(parentColor);
}

void QVScale9Sprite::updateDisplayedOpacity(GLubyte parentOpacity)
{
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    // Passed on by hand for the same reason as the colour.
    setOpacity(parentOpacity);
}

}  // namespace widget
}  // namespace qvframework

/*
 * Gathers the quads of a whole sprite subtree into one texture atlas and draws them in a single
 * call. Every draw empties the atlas and refills it by a depth-first walk, so painting order is
 * simply the order in which writeQuads appends; only the quad cached inside each sprite survives
 * between frames. The walk casts children to CCSprite unchecked, which holds because addChild
 * admits a node only after accepts has checked its subtree. Sprites keep a plain pointer to the
 * batch, so each way out of it, destruction included, has to clear that pointer.
 */
#include "CCSpriteBatchNode.h"

#include "CCArray.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCGridBase.h"
#include "CCMatrixStack.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureAtlas.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"

namespace {

void retexture(CCSprite* sprite, CCTexture2D* texture)
{
    sprite->setTexture(texture);
    if (CCArray* children = sprite->getChildren()) {
        for (CCObject* object : *children) retexture(static_cast<CCSprite*>(object), texture);
    }
}

}  // namespace

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* file, unsigned int capacity)
{
    return ccCreate<CCSpriteBatchNode>([&](CCSpriteBatchNode* b) { return b->initWithFile(file, capacity); });
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    return ccCreate<CCSpriteBatchNode>([&](CCSpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

CCSpriteBatchNode::CCSpriteBatchNode() = default;

CCSpriteBatchNode::~CCSpriteBatchNode()
{
    // Sprites that outlive the batch draw themselves again.
    if (m_pChildren) {
        // Runs while the child array still exists; setBatchNode passes the null on to each
        // sprite's own subtree.
        for (CCObject* object : *m_pChildren) static_cast<CCSprite*>(object)->setBatchNode(nullptr);
    }
}

bool CCSpriteBatchNode::init() { return CCNode::init(); }

bool CCSpriteBatchNode::initWithFile(const char* file, unsigned int capacity)
{
    // A null file name becomes a null texture, which initWithTexture turns into a plain failure.
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    return initWithTexture(texture, capacity);
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    if (!texture || !CCNode::init()) return false;
    CCTextureAtlas* atlas = new CCTextureAtlas();
    // A capacity of 0 is replaced by kDefaultCapacity, 29 quads.
    if (!atlas->initWithTexture(texture, capacity ? capacity : kDefaultCapacity)) {
        delete atlas;
        return false;
    }
    m_pobTextureAtlas.adopt(atlas);
    // Without a ready GL context the program stays unset here, and draw() fetches it the first
    // time it has quads to show.
    if (CCEGLView::sharedOpenGLView()->isOpenGLReady()) {
        setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    }
    updateBlendFunc();
    return true;
}

CCTexture2D* CCSpriteBatchNode::getTexture() { return m_pobTextureAtlas ? m_pobTextureAtlas->getTexture() : nullptr; }

void CCSpriteBatchNode::setTexture(CCTexture2D* texture)
{
    if (!texture) {
        CCLog("CCSpriteBatchNode: a batch node needs a texture");
        return;
    }
    // A batch set up by init() alone has no atlas yet, so its first texture goes through the full
    // initialisation.
    if (!m_pobTextureAtlas) {
        initWithTexture(texture, kDefaultCapacity);
        return;
    }
    // The atlas must change before the sprites: a batched sprite refuses any texture but its
    // batch's, and getTexture() reads that from the atlas.
    m_pobTextureAtlas->setTexture(texture);
    updateBlendFunc();
    if (m_pChildren) {
        for (CCObject* object : *m_pChildren) retexture(static_cast<CCSprite*>(object), texture);
    }
}

void CCSpriteBatchNode::updateBlendFunc()
{
    // Dereferences the atlas's texture unchecked, so call it only once the atlas holds one.
    bool premultiplied = getTexture()->hasPremultipliedAlpha();
    m_blendFunc = premultiplied ? kCCBlendFuncDefault : kCCBlendFuncAlpha;
}

bool CCSpriteBatchNode::accepts(CCNode* node)
{
    // The cast also yields null for a null node, so addChild can pass its argument on untested.
    // One unsuitable descendant rejects the whole subtree before anything is attached.
    CCSprite* sprite = dynamic_cast<CCSprite*>(node);
    if (!sprite || !getTexture() || sprite->getTexture() != getTexture()) return false;
    if (CCArray* children = sprite->getChildren()) {
        for (CCObject* object : *children) {
            if (!accepts(static_cast<CCNode*>(object))) return false;
        }
    }
    return true;
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag)
{
    if (!accepts(child)) {
        CCLog("CCSpriteBatchNode: only sprites on the batch node's texture can be added");
        return;
    }
    CCNode::addChild(child, zOrder, tag);
    static_cast<CCSprite*>(child)->setBatchNode(this);
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup)
{
    CCSprite* sprite = dynamic_cast<CCSprite*>(child);
    // Only direct children are handled; a sprite deeper in the tree has another parent and is left
    // alone.
    if (!sprite || sprite->getParent() != this) return;
    // The parent's reference may be the last one, so this keeps the sprite alive for the checks
    // after removal.
    sprite->retain();
    CCNode::removeChild(child, cleanup);
    if (sprite->getParent() != this) sprite->setBatchNode(nullptr);
    sprite->release();
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup)
{
    if (m_pChildren) {
        // Has to come before the base call, after which the array no longer leads to these
        // sprites.
        for (CCObject* object : *m_pChildren) static_cast<CCSprite*>(object)->setBatchNode(nullptr);
    }
    CCNode::removeAllChildrenWithCleanup(cleanup);
    if (m_pobTextureAtlas) m_pobTextureAtlas->removeAllQuads();
}

void CCSpriteBatchNode::visit()
{
    // A grid needs the node's own walk around the draw; the batched children met on the way draw nothing.
    if (m_pGrid && m_pGrid->isActive()) {
        CCNode::visit();
        return;
    }
    if (!m_bVisible) return;
    ccglPushMatrix();
    transform();
    // Children are not visited one by one: draw() collects them itself, under the matrix pushed
    // here.
    draw();
    ccglPopMatrix();
}

void CCSpriteBatchNode::writeQuads(CCSprite* sprite, bool parentChanged)
{
    if (!sprite->isVisible()) {
        // Its parents may move while it is hidden: recompute when it shows again.
        sprite->m_bQuadDirty = true;
        return;
    }
    CCNode* parent = sprite->getParent();
    // A direct child's parent space is already the batch's space, hence the identity. Deeper
    // sprites use their parent's transformToBatch(), which is current because quadInBatch runs on
    // a parent before the recursion reaches its children.
    const CCAffineTransform& parentToBatch =
        parent == this ? CCAffineTransformIdentity : static_cast<CCSprite*>(parent)->transformToBatch();
    bool changed = false;
    const ccV3F_C4B_T2F_Quad& quad = sprite->quadInBatch(parentToBatch, parentChanged, &changed);
    CCArray* children = sprite->getChildren();
    unsigned int count = children ? children->count() : 0, i = 0;
    // Counts on the children being in z order. With z values -2, -1, 0, 3 this loop writes the
    // first two and stops at i = 2; the sprite's own quad follows, and the last loop resumes from
    // the same i with 0 and 3.
    for (; i < count; ++i) {
        CCSprite* child = static_cast<CCSprite*>(children->objectAtIndex(i));
        if (child->getZOrder() >= 0) break;
        writeQuads(child, changed);
    }
    m_pobTextureAtlas->insertQuad(quad, m_pobTextureAtlas->getTotalQuads());
    for (; i < count; ++i) writeQuads(static_cast<CCSprite*>(children->objectAtIndex(i)), changed);
}

void CCSpriteBatchNode::draw()
{
    if (!m_pobTextureAtlas) return;
    m_pobTextureAtlas->removeAllQuads();
    if (m_pChildren) {
        // Passes false because quads are stored in the batch's own space: moving the batch alters
        // the matrix, not the quads.
        for (CCObject* object : *m_pChildren) writeQuads(static_cast<CCSprite*>(object), false);
    }
    if (m_pobTextureAtlas->getTotalQuads() == 0) return;
    if (!m_pShaderProgram) {
        setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    }
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    m_pobTextureAtlas->drawQuads();
}

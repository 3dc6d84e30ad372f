#ifndef QV_CCSPRITEBATCHNODE_H
#define QV_CCSPRITEBATCHNODE_H

#include "CCNode.h"
#include "CCProtocols.h"
#include "ccTypes.h"
#include "CCStrongRef.h"

class CCSprite;
class CCTextureAtlas;

// Draws many sprites of one texture with one draw call.
//
// Its children, and their children, are sprites on the batch's texture; anything else is refused with a log line.
// Each frame the batch walks them in draw order (z-order, negative z before the parent, as visit does; hidden sprites
// and their subtrees left out), writes each sprite's quad, moved into the batch's space, into its atlas, and draws the
// atlas once with its own program ("ShaderPositionTextureColor" by default) and blend function (the texture's
// default). A sprite whose transform, quad and parents did not change since the last frame reuses its quad, so static
// sprites cost a copy. Adding, removing and re-ordering children is safe at any time outside drawing.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    static constexpr unsigned int kDefaultCapacity = 29;

    // Null when the file cannot be loaded.
    static CCSpriteBatchNode* create(const char* file, unsigned int capacity = kDefaultCapacity);
    // Null for a null texture.
    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture, unsigned int capacity = kDefaultCapacity);

    CCSpriteBatchNode();
    ~CCSpriteBatchNode() override;
    bool init() override;  // no texture until setTexture or an initWith...
    bool initWithFile(const char* file, unsigned int capacity);
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    CCTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    // The texture of the batch and of every sprite in it.
    CCTexture2D* getTexture() override;
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    using CCNode::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;
    using CCNode::removeChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void visit() override;
    void draw() override;

private:
    bool accepts(CCNode* node);
    void writeQuads(CCSprite* sprite, bool parentChanged);
    void updateBlendFunc();

    CCStrongRef<CCTextureAtlas> m_pobTextureAtlas;
    ccBlendFunc m_blendFunc = kCCBlendFuncDefault;
};

#endif

#ifndef QV_CCNODELOADER_H
#define QV_CCNODELOADER_H

#include "CCControl.h"
#include "ccTypes.h"

class CCBReader;
class CCSpriteFrame;
class CCTexture2D;

// A menu callback of a scene file, resolved to its target.
struct BlockData {
    SEL_MenuHandler selMenuHandler;
    CCObject* target;
};

// A control callback of a scene file with the events it listens to.
struct BlockCCControlData {
    SEL_CCControlHandler selCCControlHandler;
    CCObject* target;
    CCControlEvent controlEvents;
};

// Builds the nodes of one class of a scene file and applies their properties.
//
// The reader calls createCCNode, then one callback per property in file order with the value already converted:
// positions and sizes in points against the parent's size, scales and float scales times the reader's resolution
// scale where the file asks for it, files loaded (a missing sprite frame or texture arrives as null). A loader
// handles the names it knows and passes the rest to its base; this base sets the node's own properties (position,
// contentSize, anchorPoint, scale, rotation, rotationX, rotationY, skew, tag, visible, ignoreAnchorPointForPosition,
// and a sub-scene "ccbFile" added as a child) and logs any other name as unexpected.
class CCNodeLoader : public CCObject {
public:
    static CCNodeLoader* loader();

    // Null when the node cannot be made; the reader then gives up on the file.
    virtual CCNode* createCCNode(CCNode* parent, CCBReader* reader);

    virtual void onHandlePropTypePosition(CCNode* node, CCNode* parent, const char* name, const CCPoint& position,
                                          CCBReader* reader);
    virtual void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size,
                                      CCBReader* reader);
    virtual void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* name, const CCPoint& point,
                                       CCBReader* reader);
    virtual void onHandlePropTypeScaleLock(CCNode* node, CCNode* parent, const char* name, float scaleX, float scaleY,
                                           CCBReader* reader);
    virtual void onHandlePropTypeDegrees(CCNode* node, CCNode* parent, const char* name, float degrees,
                                         CCBReader* reader);
    virtual void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                       CCBReader* reader);
    virtual void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value,
                                         CCBReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name, int value,
                                                CCBReader* reader);
    virtual void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                            CCBReader* reader);
    virtual void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                       CCBReader* reader);
    virtual void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                      CCBReader* reader);
    virtual void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color,
                                        CCBReader* reader);
    virtual void onHandlePropTypeColor4(CCNode* node, CCNode* parent, const char* name, const ccColor4B& color,
                                        CCBReader* reader);
    virtual void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc,
                                           CCBReader* reader);
    virtual void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame,
                                             CCBReader* reader);
    virtual void onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* name, CCTexture2D* texture,
                                         CCBReader* reader);
    virtual void onHandlePropTypeFontFile(CCNode* node, CCNode* parent, const char* name, const char* file,
                                          CCBReader* reader);
    virtual void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text,
                                      CCBReader* reader);
    virtual void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text,
                                        CCBReader* reader);
    virtual void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* fontName,
                                         CCBReader* reader);
    virtual void onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound,
                                       CCBReader* reader);
    // The node of a nested scene file, or null when it could not be read.
    virtual void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* name, CCNode* fileNode,
                                         CCBReader* reader);
    // Null when the file names no callback or it could not be resolved.
    virtual void onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* name, BlockData* block,
                                       CCBReader* reader);
    virtual void onHandlePropTypeBlockCCControl(CCNode* node, CCNode* parent, const char* name,
                                                BlockCCControlData* block, CCBReader* reader);

protected:
    void unexpected(const char* type, const char* name);
};

#endif

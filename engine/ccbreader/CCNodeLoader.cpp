/*
 * Creates plain nodes and applies the properties common to all nodes, and is the last stop for
 * properties that derived loaders pass on. A handler compares the name, calls the matching setter,
 * and otherwise reports the name through unexpected. Handlers for types that a plain node has no
 * use for go straight to that report. An unknown property therefore costs a log line and never
 * stops the loading.
 */
#include "CCNodeLoader.h"

#include <cstring>

#include "CCLog.h"
#include "CCNode.h"

// Derived loaders have their own static loader() that hides this one and returns their own type.
CCNodeLoader* CCNodeLoader::loader()
{
    CCNodeLoader* loader = new CCNodeLoader();
    loader->autorelease();
    return loader;
}

// Neither argument is needed for a plain node; they are there for overrides.
CCNode* CCNodeLoader::createCCNode(CCNode* parent, CCBReader* reader)
{
    (void)parent;
    (void)reader;
    return CCNode::create();
}

// The single place where unhandled properties end up. The type and name are passed as arguments to
// a fixed format, so a percent sign in a property name is printed as it stands.
void CCNodeLoader::unexpected(const char* type, const char* name)
{
    CCLog("scene file: unexpected %s property '%s'", type, name);
}

// The position is used as it arrives; any conversion has been done by the caller.
void CCNodeLoader::onHandlePropTypePosition(CCNode* node, CCNode*, const char* name, const CCPoint& position,
                                            CCBReader*)
{
    if (strcmp(name, "position") == 0) node->setPosition(position);
    else unexpected("position", name);
}

// Also reached from CCLabelTTFLoader for size names other than "dimensions".
void CCNodeLoader::onHandlePropTypeSize(CCNode* node, CCNode*, const char* name, const CCSize& size, CCBReader*)
{
    if (strcmp(name, "contentSize") == 0) node->setContentSize(size);
    else unexpected("size", name);
}

void CCNodeLoader::onHandlePropTypePoint(CCNode* node, CCNode*, const char* name, const CCPoint& point, CCBReader*)
{
    if (strcmp(name, "anchorPoint") == 0) node->setAnchorPoint(point);
    else unexpected("point", name);
}

// The two factors are set separately, so a scale of 2 by 0.5 stretches the node unevenly.
void CCNodeLoader::onHandlePropTypeScaleLock(CCNode* node, CCNode*, const char* name, float scaleX, float scaleY,
                                             CCBReader*)
{
    if (strcmp(name, "scale") == 0) {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    } else {
        unexpected("scale", name);
    }
}

void CCNodeLoader::onHandlePropTypeDegrees(CCNode* node, CCNode*, const char* name, float degrees, CCBReader*)
{
    if (strcmp(name, "rotation") == 0) node->setRotation(degrees);
    else if (strcmp(name, "rotationX") == 0) node->setRotationX(degrees);
    else if (strcmp(name, "rotationY") == 0) node->setRotationY(degrees);
    else if (strcmp(name, "skewX") == 0) node->setSkewX(degrees);
    else if (strcmp(name, "skewY") == 0) node->setSkewY(degrees);
    else unexpected("degrees", name);
}

// Logs the name and drops the value, as do the other handlers here that only call unexpected.
void CCNodeLoader::onHandlePropTypeFloat(CCNode*, CCNode*, const char* name, float, CCBReader*)
{
    unexpected("float", name);
}

void CCNodeLoader::onHandlePropTypeInteger(CCNode* node, CCNode*, const char* name, int value, CCBReader*)
{
    if (strcmp(name, "tag") == 0) node->setTag(value);
    else unexpected("integer", name);
}

// Besides unknown names, this receives alignment values outside 0 to 2 from CCLabelTTFLoader, so a
// logged name may be a valid one with a bad value.
void CCNodeLoader::onHandlePropTypeIntegerLabeled(CCNode*, CCNode*, const char* name, int, CCBReader*)
{
    unexpected("integerLabeled", name);
}

void CCNodeLoader::onHandlePropTypeFloatScale(CCNode*, CCNode*, const char* name, float, CCBReader*)
{
    unexpected("floatScale", name);
}

// CCLayerLoader and CCMenuItemImageLoader forward here what they do not take, which keeps these
// two flags working for their nodes.
void CCNodeLoader::onHandlePropTypeCheck(CCNode* node, CCNode*, const char* name, bool value, CCBReader*)
{
    if (strcmp(name, "visible") == 0) node->setVisible(value);
    else if (strcmp(name, "ignoreAnchorPointForPosition") == 0) node->ignoreAnchorPointForPosition(value);
    else unexpected("check", name);
}

void CCNodeLoader::onHandlePropTypeByte(CCNode*, CCNode*, const char* name, unsigned char, CCBReader*)
{
    unexpected("byte", name);
}

void CCNodeLoader::onHandlePropTypeColor3(CCNode*, CCNode*, const char* name, const ccColor3B&, CCBReader*)
{
    unexpected("color3", name);
}

void CCNodeLoader::onHandlePropTypeColor4(CCNode*, CCNode*, const char* name, const ccColor4B&, CCBReader*)
{
    unexpected("color4", name);
}

void CCNodeLoader::onHandlePropTypeBlendFunc(CCNode*, CCNode*, const char* name, ccBlendFunc, CCBReader*)
{
    unexpected("blendFunc", name);
}

void CCNodeLoader::onHandlePropTypeSpriteFrame(CCNode*, CCNode*, const char* name, CCSpriteFrame*, CCBReader*)
{
    unexpected("spriteFrame", name);
}

void CCNodeLoader::onHandlePropTypeTexture(CCNode*, CCNode*, const char* name, CCTexture2D*, CCBReader*)
{
    unexpected("texture", name);
}

void CCNodeLoader::onHandlePropTypeFontFile(CCNode*, CCNode*, const char* name, const char*, CCBReader*)
{
    unexpected("fontFile", name);
}

void CCNodeLoader::onHandlePropTypeText(CCNode*, CCNode*, const char* name, const char*, CCBReader*)
{
    unexpected("text", name);
}

void CCNodeLoader::onHandlePropTypeString(CCNode*, CCNode*, const char* name, const char*, CCBReader*)
{
    unexpected("string", name);
}

void CCNodeLoader::onHandlePropTypeFontTTF(CCNode*, CCNode*, const char* name, const char*, CCBReader*)
{
    unexpected("fontTTF", name);
}

void CCNodeLoader::onHandlePropTypeSound(CCNode*, CCNode*, const char* name, const char*, CCBReader*)
{
    unexpected("sound", name);
}

// Attaches the root of a nested scene to the node.
void CCNodeLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode*, const char* name, CCNode* fileNode, CCBReader*)
{
    // The name is checked before the pointer: a wrong name is logged even with a null node, while
    // a null node under the right name adds no child and logs nothing.
    if (strcmp(name, "ccbFile") != 0) unexpected("ccbFile", name);
    else if (fileNode) node->addChild(fileNode);
}

// The block is not looked at, so the name is logged whether or not a callback was resolved.
void CCNodeLoader::onHandlePropTypeBlock(CCNode*, CCNode*, const char* name, BlockData*, CCBReader*)
{
    unexpected("block", name);
}

void CCNodeLoader::onHandlePropTypeBlockCCControl(CCNode*, CCNode*, const char* name, BlockCCControlData*,
                                                  CCBReader*)
{
    unexpected("blockControl", name);
}

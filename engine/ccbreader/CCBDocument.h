#ifndef QV_CCBDOCUMENT_H
#define QV_CCBDOCUMENT_H

#include <memory>
#include <string>
#include <vector>

// The property types of a scene file; each has one callback in the node loader.
enum CCBPropType {
    kCCBPropTypePosition,
    kCCBPropTypeSize,
    kCCBPropTypePoint,
    kCCBPropTypeScaleLock,
    kCCBPropTypeDegrees,
    kCCBPropTypeFloat,
    kCCBPropTypeInteger,
    kCCBPropTypeIntegerLabeled,
    kCCBPropTypeFloatScale,
    kCCBPropTypeCheck,
    kCCBPropTypeByte,
    kCCBPropTypeColor3,
    kCCBPropTypeColor4,
    kCCBPropTypeBlendFunc,
    kCCBPropTypeSpriteFrame,
    kCCBPropTypeTexture,
    kCCBPropTypeFontFile,
    kCCBPropTypeText,
    kCCBPropTypeString,
    kCCBPropTypeFontTTF,
    kCCBPropTypeSound,
    kCCBPropTypeCCBFile,
    kCCBPropTypeBlock,
    kCCBPropTypeBlockCCControl,
};

// How a keyframe moves on to the next one.
enum CCBKeyframeEasing {
    kCCBKeyframeEasingInstant,
    kCCBKeyframeEasingLinear,
    kCCBKeyframeEasingIn,       // option: rate
    kCCBKeyframeEasingOut,      // option: rate
    kCCBKeyframeEasingInOut,    // option: rate
    kCCBKeyframeEasingElasticIn,     // option: period
    kCCBKeyframeEasingElasticOut,    // option: period
    kCCBKeyframeEasingElasticInOut,  // option: period
    kCCBKeyframeEasingBounceIn,
    kCCBKeyframeEasingBounceOut,
    kCCBKeyframeEasingBounceInOut,
    kCCBKeyframeEasingBackIn,
    kCCBKeyframeEasingBackOut,
    kCCBKeyframeEasingBackInOut,
};

// Who a member variable or a callback belongs to.
enum CCBTargetType { kCCBTargetTypeNone, kCCBTargetTypeDocumentRoot, kCCBTargetTypeOwner };

// One property as written: numbers in file order, then texts in file order.
struct CCBPropertyData {
    CCBPropType type;
    std::string name;
    std::vector<float> numbers;
    std::vector<std::string> texts;
    int line;
};

struct CCBKeyframeData {
    float time;
    int easing;          // a CCBKeyframeEasing
    float easingOption;  // the rate or period of the easings that take one
    std::vector<float> numbers;
    std::vector<std::string> texts;
};

struct CCBTimelineData {
    int sequenceId;
    std::string property;  // position, scale, rotation, opacity, color, visible or displayFrame
    std::vector<CCBKeyframeData> keyframes;  // by rising time
    int line;
};

struct CCBMemberData {
    CCBTargetType target;
    std::string name;
};

struct CCBNodeData {
    std::string className;
    std::vector<CCBPropertyData> properties;
    std::vector<CCBMemberData> members;
    std::vector<CCBTimelineData> timelines;
    std::vector<CCBNodeData> children;
    int line;
};

struct CCBSequenceData {
    int id;
    std::string name;
    float duration;
    int chainedId;  // -1: none
};

// A parsed scene file: its sequences and its node tree. Parsing checks the syntax, the number and range of every
// value, and that timelines and chains name declared sequences; the reader checks class names when it builds.
struct CCBDocument {
    std::vector<CCBSequenceData> sequences;
    int autoPlaySequenceId = -1;
    CCBNodeData root;

    // Null with *error set ("line 3: ...") when the text is not a scene file.
    static std::shared_ptr<const CCBDocument> parse(const std::string& text, std::string* error);
};

#endif

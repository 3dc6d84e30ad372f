/*
 * Runs one keyframe step as an action: startWithTarget captures where the property stands, update
 * blends from there to the stored goal, and apply writes the result to the node. The goal is fixed
 * at creation but the start is read late, so a tween in a sequence continues from whatever the
 * step before it left. The reader supplies frames for displayFrame.
 */
#include "CCBPropertyTween.h"

#include <cmath>

#include "CCBReader.h"
#include "CCNode.h"
#include "CCProtocols.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"

namespace {

// Clamps before the cast, so an easing that overshoots cannot wrap: 300 becomes 255, -4 becomes 0,
// and 127.5 rounds to 128.
GLubyte toByte(float v) { return static_cast<GLubyte>(std::lround(std::fmin(255.f, std::fmax(0.f, v)))); }

}  // namespace

CCBPropertyTween* CCBPropertyTween::create(float duration, const std::string& property,
                                           const std::vector<float>& numbers, const std::vector<std::string>& texts)
{
    CCBPropertyTween* tween = new CCBPropertyTween();
    tween->initWithDuration(duration);
    tween->m_property = property;
    tween->m_to = numbers;
    tween->m_texts = texts;
    tween->autorelease();
    return tween;
}

// The copy is not autoreleased, so the caller owns it. m_from is left out because startWithTarget
// fills it again.
CCBPropertyTween* CCBPropertyTween::copy() const
{
    CCBPropertyTween* tween = new CCBPropertyTween();
    tween->initWithDuration(m_fDuration);
    tween->m_property = m_property;
    tween->m_to = m_to;
    tween->m_texts = m_texts;
    return tween;
}

std::vector<float> CCBPropertyTween::current(CCNode* node) const
{
    if (m_property == "position") return {node->getPositionX(), node->getPositionY()};
    if (m_property == "scale") return {node->getScaleX(), node->getScaleY()};
    if (m_property == "rotation") return {node->getRotationX()};
    CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    if (m_property == "opacity") return {rgba ? static_cast<float>(rgba->getOpacity()) : 255.f};
    if (m_property == "color") {
        ccColor3B c = rgba ? rgba->getColor() : ccWHITE;
        return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
    }
    return {};
}

void CCBPropertyTween::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_from = current(target);
    // Discrete properties give no current value, so padding keeps m_from as long as m_to and the
    // indexing in update in range.
    m_from.resize(m_to.size(), 0.f);
}

void CCBPropertyTween::update(float t)
{
    if (!m_pTarget) return;
    if (isDiscrete()) {
        if (t >= 1.f) apply(m_pTarget, m_property, m_to, m_texts);
        return;
    }
    std::vector<float> value(m_to.size());
    // From 10 to 30 at t 0.25 gives 15. A t outside 0..1 extrapolates past either end.
    for (size_t i = 0; i < m_to.size(); ++i) value[i] = m_from[i] + (m_to[i] - m_from[i]) * t;
    apply(m_pTarget, m_property, value, m_texts);
}

// A value list too short for its property matches no branch and changes nothing.
void CCBPropertyTween::apply(CCNode* node, const std::string& property, const std::vector<float>& numbers,
                             const std::vector<std::string>& texts)
{
    if (!node) return;
    CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    if (property == "position" && numbers.size() >= 2) {
        node->setPosition(numbers[0], numbers[1]);
    } else if (property == "scale" && numbers.size() >= 2) {
        node->setScaleX(numbers[0]);
        node->setScaleY(numbers[1]);
    } else if (property == "rotation" && !numbers.empty()) {
        node->setRotation(numbers[0]);
    } else if (property == "opacity" && !numbers.empty()) {
        if (rgba) rgba->setOpacity(toByte(numbers[0]));
    } else if (property == "color" && numbers.size() >= 3) {
        if (rgba) rgba->setColor(ccc3(toByte(numbers[0]), toByte(numbers[1]), toByte(numbers[2])));
    } else if (property == "visible" && !numbers.empty()) {
        node->setVisible(numbers[0] != 0.f);
    } else if (property == "displayFrame") {
        CCSprite* sprite = dynamic_cast<CCSprite*>(node);
        CCSpriteFrame* frame = sprite && texts.size() >= 2 ? CCBReader::spriteFrameFor(texts[0], texts[1]) : nullptr;
        if (frame) sprite->setDisplayFrame(frame);
    }
}

/*
 * Turns keyframe data into tagged action sequences and plays them on the nodes. The reader fills
 * m_nodes through addNode() and setBaseValue(); a run then looks up the sequence, stops the tagged
 * actions, starts one action per matching timeline and restores the remaining base values. A last
 * action on the root waits out the whole length and calls sequenceCompleted(), which informs the
 * listeners and may start the chained sequence the same way. m_runningSequenceId links the two
 * ends: a run sets it, and completion clears it before any listener is called.
 */
#include "CCBAnimationManager.h"

#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCArray.h"
#include "CCBAnimationManagerDelegate.h"
#include "CCBPropertyTween.h"
#include "CCBSequence.h"
#include "CCCallFunc.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCScriptSupport.h"
#include "CCString.h"

namespace {

// Marks the actions a manager runs, so that a new sequence stops only those.
const int kAnimationActionTag = 0x0CCB0A17;

// These values have no in-between, so they are switched in one step and are never spread over a
// tween time.
bool isDiscrete(const std::string& property) { return property == "visible" || property == "displayFrame"; }

// Wraps a step in the easing of the keyframe it starts from, not the one it leads to. Linear and
// unknown values fall through to the bare action; runTimeline() handles instant keyframes before
// calling this.
CCActionInterval* eased(CCActionInterval* action, const CCBKeyframeData& from)
{
    const float option = from.easingOption;
    switch (from.easing) {
    case kCCBKeyframeEasingIn: return CCEaseIn::create(action, option);
    case kCCBKeyframeEasingOut: return CCEaseOut::create(action, option);
    case kCCBKeyframeEasingInOut: return CCEaseInOut::create(action, option);
    case kCCBKeyframeEasingElasticIn: return CCEaseElasticIn::create(action, option);
    case kCCBKeyframeEasingElasticOut: return CCEaseElasticOut::create(action, option);
    case kCCBKeyframeEasingElasticInOut: return CCEaseElasticInOut::create(action, option);
    case kCCBKeyframeEasingBounceIn: return CCEaseBounceIn::create(action);
    case kCCBKeyframeEasingBounceOut: return CCEaseBounceOut::create(action);
    case kCCBKeyframeEasingBounceInOut: return CCEaseBounceInOut::create(action);
    case kCCBKeyframeEasingBackIn: return CCEaseBackIn::create(action);
    case kCCBKeyframeEasingBackOut: return CCEaseBackOut::create(action);
    case kCCBKeyframeEasingBackInOut: return CCEaseBackInOut::create(action);
    default: return action;
    }
}

CCArray* newArray()
{
    CCArray* array = CCArray::create();
    array->retain();
    return array;
}

}  // namespace

// Methods such as getSequence() use the arrays without a null check, so a manager has to be made
// here to be usable.
CCBAnimationManager* CCBAnimationManager::create()
{
    CCBAnimationManager* manager = new CCBAnimationManager();
    manager->m_sequences = newArray();
    manager->m_callbackNames = newArray();
    manager->m_callbackNodes = newArray();
    manager->m_outletNames = newArray();
    manager->m_outletNodes = newArray();
    manager->autorelease();
    return manager;
}

CCBAnimationManager::~CCBAnimationManager()
{
    // The flag recorded by entry() decides, not a comparison with m_rootNode, because the root may
    // have been set or changed since the node was added.
    for (NodeAnimations& n : m_nodes)
        if (n.retained) n.node->release();
    for (CCArray* array : {m_sequences, m_callbackNames, m_callbackNodes, m_outletNames, m_outletNodes})
        if (array) array->release();
}

void CCBAnimationManager::setSequences(CCArray* sequences)
{
    if (!sequences) return;
    // Retaining first keeps the array alive when the one already held is passed in again.
    sequences->retain();
    m_sequences->release();
    m_sequences = sequences;
}

CCBSequence* CCBAnimationManager::getSequence(int sequenceId) const
{
    for (unsigned int i = 0; i < m_sequences->count(); ++i) {
        // Objects of another type are skipped, and with duplicate ids the first sequence in the
        // array wins.
        CCBSequence* seq = dynamic_cast<CCBSequence*>(m_sequences->objectAtIndex(i));
        if (seq && seq->getSequenceId() == sequenceId) return seq;
    }
    return nullptr;
}

int CCBAnimationManager::getSequenceId(const char* name) const
{
    if (!name) return -1;
    for (unsigned int i = 0; i < m_sequences->count(); ++i) {
        CCBSequence* seq = dynamic_cast<CCBSequence*>(m_sequences->objectAtIndex(i));
        if (seq && std::string(seq->getName()) == name) return seq->getSequenceId();
    }
    return -1;
}

CCSize CCBAnimationManager::getContainerSize(CCNode* node) const
{
    if (!node || node == m_rootNode) return m_rootContainerSize;
    return node->getContentSize();
}

// A null node is skipped, while addDocumentCallbackName() stores a null name as an empty text, so
// the two arrays can differ in length.
void CCBAnimationManager::addDocumentCallbackNode(CCNode* node) { if (node) m_callbackNodes->addObject(node); }
void CCBAnimationManager::addDocumentCallbackName(const char* name)
{
    m_callbackNames->addObject(CCString::create(name ? name : ""));
}
void CCBAnimationManager::addDocumentOutletNode(CCNode* node) { if (node) m_outletNodes->addObject(node); }
void CCBAnimationManager::addDocumentOutletName(const char* name)
{
    m_outletNames->addObject(CCString::create(name ? name : ""));
}

// The result points into m_nodes, so it is valid only until an entry is added or erased.
CCBAnimationManager::NodeAnimations* CCBAnimationManager::find(CCNode* node)
{
    for (NodeAnimations& n : m_nodes)
        if (n.node == node) return &n;
    return nullptr;
}

// Finds the node's entry or appends an empty one. Retaining the root would make a cycle, as the
// root holds this manager; setRootNode() must therefore come before the root's first timeline or
// base value, or the root is retained like the other nodes.
CCBAnimationManager::NodeAnimations& CCBAnimationManager::entry(CCNode* node)
{
    if (NodeAnimations* n = find(node)) return *n;
    const bool retained = node != m_rootNode;
    if (retained) node->retain();
    m_nodes.push_back(NodeAnimations{node, retained, {}, {}});
    return m_nodes.back();
}

void CCBAnimationManager::addNode(CCNode* node, const CCBTimelineData& timeline)
{
    if (node) entry(node).timelines.push_back(timeline);
}

void CCBAnimationManager::setBaseValue(CCNode* node, const std::string& property, const std::vector<float>& numbers,
                                       const std::vector<std::string>& texts)
{
    if (!node) return;
    NodeAnimations& n = entry(node);
    // One value is kept per property here: setting it again overwrites the earlier one.
    for (BaseValue& base : n.baseValues) {
        if (base.property != property) continue;
        base.numbers = numbers;
        base.texts = texts;
        return;
    }
    n.baseValues.push_back(BaseValue{property, numbers, texts});
}

void CCBAnimationManager::moveAnimationsFromNode(CCNode* from, CCNode* to)
{
    NodeAnimations* n = find(from);
    if (!n || !to || from == to) return;
    // A copy is needed because erase() invalidates n, and entry() may then reallocate the vector.
    NodeAnimations moved = *n;
    m_nodes.erase(m_nodes.begin() + (n - m_nodes.data()));
    NodeAnimations& target = entry(to);
    target.timelines.insert(target.timelines.end(), moved.timelines.begin(), moved.timelines.end());
    // Values are appended without merging, so the target may now hold two for one property; the
    // timeline lookup in a run takes the later one, which is the moved one.
    target.baseValues.insert(target.baseValues.end(), moved.baseValues.begin(), moved.baseValues.end());
    // Comes last because this may be the reference that keeps the old node alive.
    if (moved.retained) from->release();
}

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* name)
{
    runAnimationsForSequenceNamedTweenDuration(name, 0);
}

void CCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration)
{
    int id = getSequenceId(name);
    // Any negative id counts as missing, since -1 is what getSequenceId() returns for an unknown
    // or null name.
    if (id < 0) {
        CCLog("animation manager: no sequence named '%s'", name ? name : "(null)");
        return;
    }
    runAnimationsForSequenceIdTweenDuration(id, tweenDuration);
}

void CCBAnimationManager::stopAnimations()
{
    // A node can carry one tagged action per animated property, hence the loop until none is
    // found. Actions started by others have a different tag and keep running.
    for (NodeAnimations& n : m_nodes)
        while (n.node->getActionByTag(kAnimationActionTag)) n.node->stopActionByTag(kAnimationActionTag);
    // The root may have no entry in m_nodes yet still carry the completion action. Removing it
    // here means an interrupted sequence does not report completion.
    if (m_rootNode)
        while (m_rootNode->getActionByTag(kAnimationActionTag)) m_rootNode->stopActionByTag(kAnimationActionTag);
}

void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration)
{
    CCBSequence* seq = getSequence(sequenceId);
    if (!seq) {
        CCLog("animation manager: no sequence %d", sequenceId);
        return;
    }
    if (!m_rootNode) {
        CCLog("animation manager: sequence '%s' has no root node to run on", seq->getName());
        return;
    }
    const float tween = tweenDuration > 0 ? tweenDuration : 0;
    stopAnimations();
    for (NodeAnimations& n : m_nodes) {
        std::vector<std::string> animated;
        for (const CCBTimelineData& timeline : n.timelines) {
            if (timeline.sequenceId != sequenceId) continue;
            const BaseValue* base = nullptr;
            // No break, so the last match wins when a move has left two values for the property.
            for (const BaseValue& b : n.baseValues)
                if (b.property == timeline.property) base = &b;
            runTimeline(n.node, timeline, base, tween);
            animated.push_back(timeline.property);
        }
        // Properties without a timeline in this sequence may still show what another sequence left
        // behind. Continuous ones glide back over the tween time; discrete ones, or all of them
        // without a tween, are set at once.
        for (const BaseValue& base : n.baseValues) {
            bool isAnimated = false;
            for (const std::string& p : animated) isAnimated = isAnimated || p == base.property;
            if (isAnimated) continue;
            if (tween > 0 && !isDiscrete(base.property)) {
                CCAction* back = CCBPropertyTween::create(tween, base.property, base.numbers, base.texts);
                back->setTag(kAnimationActionTag);
                n.node->runAction(back);
            } else {
                CCBPropertyTween::apply(n.node, base.property, base.numbers, base.texts);
            }
        }
    }
    m_runningSequenceId = sequenceId;
    // Runs even if no node has a timeline in this sequence, so completion is still reported. With
    // a duration of 2 s and a tween of 0.5 s it fires after 2.5 s.
    CCAction* done = CCSequence::createWithTwoActions(
        CCDelayTime::create(seq->getDuration() + tween),
        CCCallFunc::create(this, callfunc_selector(CCBAnimationManager::sequenceCompleted)));
    done->setTag(kAnimationActionTag);
    m_rootNode->runAction(done);
}

// Chains the keyframes of one property into a single action. Both branches place a keyframe at its
// own time plus the tween, which keeps the timelines in step with each other and with the
// completion action.
void CCBAnimationManager::runTimeline(CCNode* node, const CCBTimelineData& timeline, const BaseValue* base,
                                      float tween)
{
    const std::vector<CCBKeyframeData>& keys = timeline.keyframes;
    if (keys.empty()) return;
    CCArray* steps = CCArray::create();
    const std::string& property = timeline.property;
    if (isDiscrete(property)) {
        if (base) steps->addObject(CCBPropertyTween::create(0, property, base->numbers, base->texts));
        // Starting at minus the tween adds it to the first wait only: with a tween of 0.5 and
        // keyframes at 0 and 1, the waits are 0.5 and 1, so the values change at 0.5 and 1.5.
        float at = -tween;
        for (const CCBKeyframeData& key : keys) {
            steps->addObject(CCDelayTime::create(key.time - at));
            steps->addObject(CCBPropertyTween::create(0, property, key.numbers, key.texts));
            at = key.time;
        }
    } else {
        // With a tween of 0.5 and keyframes at 0.2 and 1.2, the first value is reached at 0.5 and
        // held until 0.7, and the second is reached at 1.7.
        steps->addObject(CCBPropertyTween::create(tween, property, keys[0].numbers, keys[0].texts));
        if (keys[0].time > 0) steps->addObject(CCDelayTime::create(keys[0].time));
        for (size_t i = 1; i < keys.size(); ++i) {
            const float gap = keys[i].time - keys[i - 1].time;
            // The earlier value is held for the whole gap, then the new one is set in a step of
            // zero length.
            if (keys[i - 1].easing == kCCBKeyframeEasingInstant) {
                steps->addObject(CCDelayTime::create(gap));
                steps->addObject(CCBPropertyTween::create(0, property, keys[i].numbers, keys[i].texts));
            } else {
                steps->addObject(eased(CCBPropertyTween::create(gap, property, keys[i].numbers, keys[i].texts),
                                       keys[i - 1]));
            }
        }
    }
    CCAction* action = CCSequence::createWithArray(steps);
    action->setTag(kAnimationActionTag);
    node->runAction(action);
}

const char* CCBAnimationManager::getRunningSequenceName() const
{
    CCBSequence* seq = m_runningSequenceId >= 0 ? getSequence(m_runningSequenceId) : nullptr;
    return seq ? seq->getName() : "";
}

void CCBAnimationManager::setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback)
{
    // sequenceCompleted() calls through this plain pointer, so a target that goes away first has
    // to be cleared with a null target.
    m_callbackTarget = target;
    m_callback = callback;
}

void CCBAnimationManager::setAnimationCompletedScriptHandler(int handler) { m_scriptHandler.set(handler); }

void CCBAnimationManager::sequenceCompleted()
{
    CCBSequence* seq = getSequence(m_runningSequenceId);
    if (!seq) return;
    // A listener may drop the last reference to the root, and with it this manager.
    retain();
    // Name and chained id are read before the listeners run, because a listener may replace the
    // sequences and free this one.
    const std::string name = seq->getName();
    const int next = seq->getChainedSequenceId();
    m_lastCompleted = name;
    // Cleared before the listeners run, so that a sequence started by one of them can be
    // recognised below.
    m_runningSequenceId = -1;
    if (m_delegate) m_delegate->completedAnimationSequenceNamed(name.c_str());
    if (m_callbackTarget && m_callback) (m_callbackTarget->*m_callback)();
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (m_scriptHandler.isSet() && engine) {
        engine->executeObjectEvent(m_scriptHandler.get(), this, "CCBAnimationManager");
    }
    // A sequence started by a listener takes precedence over the chained one, which otherwise
    // starts without a tween.
    if (next >= 0 && m_runningSequenceId < 0) runAnimationsForSequenceIdTweenDuration(next, 0);
    release();
}

// Entries that are not a CCBSequence count in the total but get no line of their own.
void CCBAnimationManager::debug() const
{
    CCLog("animation manager: %u sequences, auto-play %d, %zu animated nodes, running '%s', last completed '%s'",
          m_sequences->count(), m_autoPlaySequenceId, m_nodes.size(), getRunningSequenceName(),
          m_lastCompleted.c_str());
    for (unsigned int i = 0; i < m_sequences->count(); ++i) {
        CCBSequence* seq = dynamic_cast<CCBSequence*>(m_sequences->objectAtIndex(i));
        if (seq)
            CCLog("  sequence %d '%s' %.3f s, then %d", seq->getSequenceId(), seq->getName(), seq->getDuration(),
                  seq->getChainedSequenceId());
    }
}

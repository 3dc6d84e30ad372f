/*
 * Builds actions out of other actions: in order, side by side, repeated, backwards or at another
 * speed. The interval kinds turn the t of their own update into a t for the child, while
 * CCRepeatForever and CCSpeed pass frame time on through step. A child's callback may stop the
 * outer action, which clears m_pTarget. Code that goes on after a child call therefore tests
 * m_pTarget first and restarts children with a local copy of the target.
 */
#include "CCActionComposite.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <vector>

#include "CCArray.h"
#include "CCNode.h"

namespace {

// Hands the reference from new to the autorelease pool; a caller that keeps the action must retain
// it.
template <class T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}

// Reads up to the first null, so the argument list must end with a null pointer. A null in the
// middle cuts the list short there.
std::vector<CCFiniteTimeAction*> collect(CCFiniteTimeAction* first, va_list args)
{
    std::vector<CCFiniteTimeAction*> actions;
    for (CCFiniteTimeAction* action = first; action; action = va_arg(args, CCFiniteTimeAction*)) {
        actions.push_back(action);
    }
    return actions;
}

// One wrong element fails the whole list; the vector may then already hold the elements before it.
bool collect(CCArray* array, std::vector<CCFiniteTimeAction*>* actions, const char* who)
{
    if (!array) {
        CCLog("%s: the array of actions is null", who);
        return false;
    }
    for (CCObject* object : *array) {
        CCFiniteTimeAction* action = dynamic_cast<CCFiniteTimeAction*>(object);
        if (!action) {
            CCLog("%s: the array holds something that is not a finite-time action", who);
            return false;
        }
        actions->push_back(action);
    }
    return true;
}

// Folds a list into nested pairs: ((a, b), c) ... ; a single action is paired with an empty wait.
template <class T>
T* chain(const std::vector<CCFiniteTimeAction*>& actions, const char* who)
{
    if (actions.empty()) {
        CCLog("%s: no actions", who);
        return nullptr;
    }
    // A wait of zero seconds fills the second place without making the result longer.
    if (actions.size() == 1) return T::createWithTwoActions(actions[0], CCDelayTime::create(0));
    T* result = T::createWithTwoActions(actions[0], actions[1]);
    // The earlier pair is autoreleased and stays alive through the reference taken by the pair
    // around it.
    for (size_t i = 2; i < actions.size(); ++i) result = T::createWithTwoActions(result, actions[i]);
    return result;
}

// The caller owns the returned reference and has to release it once the new parent has taken its
// own.
template <class T>
T* copyOf(const CCFiniteTimeAction* action)
{
    return static_cast<T*>(action->copy());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Delay

CCDelayTime* CCDelayTime::create(float duration)
{
    CCDelayTime* action = new CCDelayTime();
    action->initWithDuration(duration);
    return autoreleased(action);
}

CCDelayTime* CCDelayTime::copy() const
{
    CCDelayTime* action = new CCDelayTime();
    action->initWithDuration(m_fDuration);
    return action;
}

// A wait is the same in both directions, so an equal wait serves as the reverse.
CCActionInterval* CCDelayTime::reverse() const { return CCDelayTime::create(m_fDuration); }

void CCDelayTime::update(float t) { (void)t; }

// ---------------------------------------------------------------------------------------------------------------------
// Sequence

CCSequence* CCSequence::create(CCFiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    std::vector<CCFiniteTimeAction*> actions = collect(action1, args);
    va_end(args);
    return chain<CCSequence>(actions, "CCSequence");
}

CCSequence* CCSequence::createWithArray(CCArray* array)
{
    std::vector<CCFiniteTimeAction*> actions;
    if (!collect(array, &actions, "CCSequence")) return nullptr;
    return chain<CCSequence>(actions, "CCSequence");
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two)
{
    CCSequence* action = new CCSequence();
    if (!action->initWithTwoActions(one, two)) {
        // Deleted directly, because the reference from new has not been given to the autorelease
        // pool yet.
        delete action;
        return nullptr;
    }
    return autoreleased(action);
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two)
{
    if (!one || !two) {
        CCLog("CCSequence: an action is null");
        return false;
    }
    CCActionInterval::initWithDuration(one->getDuration() + two->getDuration());
    m_pActions[0].reset(one);
    m_pActions[1].reset(two);
    return true;
}

CCSequence::~CCSequence() = default;

CCSequence* CCSequence::copy() const
{
    CCSequence* action = new CCSequence();
    CCFiniteTimeAction* one = copyOf<CCFiniteTimeAction>(m_pActions[0]);
    CCFiniteTimeAction* two = copyOf<CCFiniteTimeAction>(m_pActions[1]);
    action->initWithTwoActions(one, two);
    // The sequence holds its own references now, so the ones from copy are dropped.
    one->release();
    two->release();
    return action;
}

CCActionInterval* CCSequence::reverse() const
{
    CCFiniteTimeAction* two = m_pActions[1]->reverse();
    CCFiniteTimeAction* one = m_pActions[0]->reverse();
    // A child without a reverse leaves the whole sequence without one. Otherwise (a, b) becomes (b
    // reversed, a reversed).
    if (!one || !two) return nullptr;
    return createWithTwoActions(two, one);
}

void CCSequence::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    // The share of the time that belongs to the first child: 1 s followed by 3 s gives 0.25. A
    // sequence without length gets 1, which avoids a division by zero; t = 1 then still reaches
    // the second child.
    m_split = m_fDuration > 0 ? m_pActions[0]->getDuration() / m_fDuration : 1;
    // -1 means that neither child is running.
    m_last = -1;
}

void CCSequence::stop()
{
    // Reversing easings may leave the second child running while the first is the last one updated.
    if (m_last != -1) m_pActions[m_last]->stop();
    m_last = -1;
    CCActionInterval::stop();
}

// Picks the child that t falls in and converts t to that child's own range. With a split of 0.25,
// t = 0.1 puts the first child at 0.4 and t = 0.625 puts the second at 0.5. When t crosses the
// split, the child being left is brought to its end, or to its start when going back, and stopped
// before the other one starts.
void CCSequence::update(float t)
{
    int found;
    float local;
    if (t < m_split) {
        found = 0;
        // With a split of 0 only a t below 0 gets here, and the first child then counts as
        // finished.
        local = m_split != 0 ? t / m_split : 1;
    } else {
        found = 1;
        // A second child without length counts as finished, which also avoids dividing by zero.
        local = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
    }
    // Each child call may stop this sequence (a call-func that stops its node's actions): m_pTarget is then null.
    CCNode* target = m_pTarget;
    // m_last names the child that is started and not yet stopped, so that stop() ends exactly that one.
    if (found == 1 && m_last != 1) {
        // A long frame, or a first child without length, can carry t past the split before the
        // first child has started. It is then started, finished and stopped here, so that its
        // effect is not lost.
        if (m_last == -1) {
            m_last = 0;
            m_pActions[0]->startWithTarget(target);
            if (!m_pTarget) return;
        }
        // Gives the first child its exact end value, since the last frame before the split usually
        // falls short of it.
        m_pActions[0]->update(1);
        if (!m_pTarget) return;
        // Cleared before the call, so that a stop of the sequence from inside it does not stop the
        // child a second time.
        m_last = -1;
        m_pActions[0]->stop();
    } else if (found == 0 && m_last == 1) {
        // Played backwards (an easing that overshoots): the second child goes back to its start.
        m_pActions[1]->update(0);
        if (!m_pTarget) return;
        m_last = -1;
        m_pActions[1]->stop();
    }
    if (!m_pTarget) return;
    // Asked only of a child that was already running; one that has yet to start goes on to its
    // start and first update.
    if (found == m_last && m_pActions[found]->isDone()) return;
    if (found != m_last) {
        // Set before the start, so that a stop from inside startWithTarget also ends this child.
        m_last = found;
        m_pActions[found]->startWithTarget(target);
        if (!m_pTarget) return;
    }
    m_pActions[found]->update(local);
}

// ---------------------------------------------------------------------------------------------------------------------
// Spawn

CCSpawn* CCSpawn::create(CCFiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    std::vector<CCFiniteTimeAction*> actions = collect(action1, args);
    va_end(args);
    return chain<CCSpawn>(actions, "CCSpawn");
}

CCSpawn* CCSpawn::createWithArray(CCArray* array)
{
    std::vector<CCFiniteTimeAction*> actions;
    if (!collect(array, &actions, "CCSpawn")) return nullptr;
    return chain<CCSpawn>(actions, "CCSpawn");
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two)
{
    CCSpawn* action = new CCSpawn();
    if (!action->initWithTwoActions(one, two)) {
        delete action;
        return nullptr;
    }
    return autoreleased(action);
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two)
{
    if (!one || !two) {
        CCLog("CCSpawn: an action is null");
        return false;
    }
    float d1 = one->getDuration(), d2 = two->getDuration();
    // The spawn lasts as long as its longer child. For 2 s beside 5 s the first becomes a sequence
    // of itself and a 3 s wait, so both children can take the same t; the 2 s action ends at t =
    // 0.4.
    CCActionInterval::initWithDuration(std::max(d1, d2));
    // The shorter one waits at its end for the other.
    if (d1 > d2) two = CCSequence::createWithTwoActions(two, CCDelayTime::create(d1 - d2));
    else if (d2 > d1) one = CCSequence::createWithTwoActions(one, CCDelayTime::create(d2 - d1));
    m_pOne.reset(one);
    m_pTwo.reset(two);
    return true;
}

CCSpawn::~CCSpawn() = default;

CCSpawn* CCSpawn::copy() const
{
    CCSpawn* action = new CCSpawn();
    CCFiniteTimeAction* one = copyOf<CCFiniteTimeAction>(m_pOne);
    CCFiniteTimeAction* two = copyOf<CCFiniteTimeAction>(m_pTwo);
    // The stored children already include any wait added by the padding, so the copy takes it over
    // with them.
    action->initWithTwoActions(one, two);
    one->release();
    two->release();
    return action;
}

CCActionInterval* CCSpawn::reverse() const
{
    // A padded child reverses with its wait in front: 2 s beside 5 s then starts after 3 s and
    // both end together, the mirror image of the forward run.
    CCFiniteTimeAction* one = m_pOne->reverse();
    CCFiniteTimeAction* two = m_pTwo->reverse();
    if (!one || !two) return nullptr;
    return createWithTwoActions(one, two);
}

void CCSpawn::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_pOne->startWithTarget(target);
    // Starting the first child may already have stopped the spawn; the second must not start after
    // that.
    if (m_pTarget) m_pTwo->startWithTarget(target);
}

void CCSpawn::stop()
{
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float t)
{
    m_pOne->update(t);
    if (m_pTarget) m_pTwo->update(t);
}

// ---------------------------------------------------------------------------------------------------------------------
// Repeat

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times)
{
    CCRepeat* repeat = new CCRepeat();
    if (!repeat->initWithAction(action, times)) {
        delete repeat;
        return nullptr;
    }
    return autoreleased(repeat);
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* action, unsigned int times)
{
    if (!action) {
        CCLog("CCRepeat: the action is null");
        return false;
    }
    // An action of 2 s repeated 3 times lasts 6 s; zero times gives no length at all.
    CCActionInterval::initWithDuration(action->getDuration() * times);
    m_pInnerAction.reset(action);
    m_uTimes = times;
    return true;
}

CCRepeat::~CCRepeat() = default;

CCRepeat* CCRepeat::copy() const
{
    CCRepeat* repeat = new CCRepeat();
    CCFiniteTimeAction* inner = copyOf<CCFiniteTimeAction>(m_pInnerAction);
    repeat->initWithAction(inner, m_uTimes);
    inner->release();
    return repeat;
}

CCActionInterval* CCRepeat::reverse() const
{
    CCFiniteTimeAction* inner = m_pInnerAction->reverse();
    // Each run is reversed and the count stays; an inner action without a reverse gives null.
    return inner ? create(inner, m_uTimes) : nullptr;
}

void CCRepeat::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_uCompleted = 0;
    // With zero times the inner action is not started, and the flag keeps update and stop away
    // from it.
    m_bInnerRunning = m_uTimes > 0;
    if (m_bInnerRunning) m_pInnerAction->startWithTarget(target);
}

void CCRepeat::stop()
{
    if (m_bInnerRunning) m_pInnerAction->stop();
    m_bInnerRunning = false;
    CCActionInterval::stop();
}

void CCRepeat::update(float t)
{
    if (m_uTimes == 0 || !m_bInnerRunning) return;
    // Run r (0-based) takes the slice [r / times, (r + 1) / times]; t = 1 ends the last run.
    float scaled = std::max(0.f, t) * m_uTimes;
    // With 3 times, t = 0.5 scales to 1.5, which is run 1 at its half. At t = 1 the scaled value
    // is 3; the limit keeps run at 2 and local becomes 1, the end of the last run. A t below 0
    // counts as 0.
    unsigned int run = std::min(m_uTimes - 1, static_cast<unsigned int>(scaled));
    float local = std::min(1.f, scaled - run);
    CCNode* target = m_pTarget;
    // One long frame may pass several runs; each is brought to its end, stopped and started anew,
    // so none is skipped. A t that moves back restarts nothing.
    while (m_uCompleted < run) {
        m_pInnerAction->update(1);
        if (!m_pTarget) return;
        // Cleared before the call, so that a stop of the repeat from inside it does not stop the
        // inner action twice.
        m_bInnerRunning = false;
        m_pInnerAction->stop();
        ++m_uCompleted;
        if (!m_pTarget) return;
        // Set before the start, so that a stop from inside startWithTarget also ends the new run.
        m_bInnerRunning = true;
        m_pInnerAction->startWithTarget(target);
        if (!m_pTarget) return;
    }
    m_pInnerAction->update(local);
}

// ---------------------------------------------------------------------------------------------------------------------
// Repeat forever

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action)
{
    CCRepeatForever* repeat = new CCRepeatForever();
    if (!repeat->initWithAction(action)) {
        delete repeat;
        return nullptr;
    }
    return autoreleased(repeat);
}

bool CCRepeatForever::initWithAction(CCActionInterval* action)
{
    if (!action) {
        CCLog("CCRepeatForever: the action is null");
        return false;
    }
    m_pInnerAction.reset(action);
    return true;
}

CCRepeatForever::~CCRepeatForever() = default;

CCRepeatForever* CCRepeatForever::copy() const
{
    CCRepeatForever* repeat = new CCRepeatForever();
    CCActionInterval* inner = copyOf<CCActionInterval>(m_pInnerAction);
    repeat->initWithAction(inner);
    inner->release();
    return repeat;
}

CCActionInterval* CCRepeatForever::reverse() const
{
    CCActionInterval* inner = m_pInnerAction->reverse();
    return inner ? create(inner) : nullptr;
}

void CCRepeatForever::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_bInnerRunning = true;
    m_pInnerAction->startWithTarget(target);
}

void CCRepeatForever::stop()
{
    if (m_bInnerRunning) m_pInnerAction->stop();
    m_bInnerRunning = false;
    CCActionInterval::stop();
}

// Steps the inner action, which counts its own elapsed time, and starts it again in the same frame
// in which it finishes.
void CCRepeatForever::step(float dt)
{
    CCNode* target = m_pTarget;
    m_pInnerAction->step(dt);
    if (!m_pTarget || !m_pInnerAction->isDone()) return;
    // The part of the frame that lies past the end: 1.02 s elapsed on a 1 s action leaves 0.02 s.
    // Dropping it would make the loop fall behind a little in each run.
    float overflow = std::max(0.f, m_pInnerAction->getElapsed() - m_pInnerAction->getDuration());
    m_bInnerRunning = false;
    m_pInnerAction->stop();
    if (!m_pTarget) return;
    m_bInnerRunning = true;
    m_pInnerAction->startWithTarget(target);
    if (!m_pTarget) return;
    // The first step of a run counts no time: spend it, then carry the time past the end into the new run.
    m_pInnerAction->step(0);
    // The remainder leaves out whole runs that a very long frame covered: 2.5 s over on a 1 s
    // action carries 0.5 s. The lower bound on the divisor keeps it above zero for an action
    // without length.
    if (m_pTarget && overflow > 0) m_pInnerAction->step(std::fmod(overflow, std::max(m_pInnerAction->getDuration(),
                                                                                       1e-6f)));
}

// ---------------------------------------------------------------------------------------------------------------------
// Reverse time

CCReverseTime* CCReverseTime::create(CCFiniteTimeAction* action)
{
    CCReverseTime* reversed = new CCReverseTime();
    if (!reversed->initWithAction(action)) {
        delete reversed;
        return nullptr;
    }
    return autoreleased(reversed);
}

bool CCReverseTime::initWithAction(CCFiniteTimeAction* action)
{
    if (!action) {
        CCLog("CCReverseTime: the action is null");
        return false;
    }
    CCActionInterval::initWithDuration(action->getDuration());
    m_pOther.reset(action);
    return true;
}

CCReverseTime::~CCReverseTime() = default;

CCReverseTime* CCReverseTime::copy() const
{
    CCReverseTime* reversed = new CCReverseTime();
    CCFiniteTimeAction* inner = copyOf<CCFiniteTimeAction>(m_pOther);
    reversed->initWithAction(inner);
    inner->release();
    return reversed;
}

CCActionInterval* CCReverseTime::reverse() const
{
    // Reversing twice gives the forward action again. A copy is returned, so that it shares no
    // running state with the one held here.
    CCActionInterval* inner = dynamic_cast<CCActionInterval*>(m_pOther.get());
    // Only an interval can be returned as one; for other inner actions the base class decides.
    if (!inner) return CCActionInterval::reverse();
    CCActionInterval* forward = copyOf<CCActionInterval>(inner);
    forward->autorelease();
    return forward;
}

void CCReverseTime::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_pOther->startWithTarget(target);
}

void CCReverseTime::stop()
{
    // The target is set only between start and stop, so a repeated stop does not reach the inner
    // action again.
    if (m_pTarget) m_pOther->stop();
    CCActionInterval::stop();
}

// At t = 0.25 the inner action is put at 0.75: it begins in its end state and finishes in its
// start state.
void CCReverseTime::update(float t) { m_pOther->update(1 - t); }

// ---------------------------------------------------------------------------------------------------------------------
// Speed

CCSpeed* CCSpeed::create(CCActionInterval* action, float speed)
{
    CCSpeed* result = new CCSpeed();
    if (!result->initWithAction(action, speed)) {
        delete result;
        return nullptr;
    }
    result->autorelease();
    return result;
}

bool CCSpeed::initWithAction(CCActionInterval* action, float speed)
{
    if (!action) {
        CCLog("CCSpeed: the action is null");
        return false;
    }
    m_pInnerAction.reset(action);
    m_fSpeed = speed;
    return true;
}

CCSpeed::~CCSpeed() = default;

CCSpeed* CCSpeed::copy() const
{
    CCSpeed* result = new CCSpeed();
    CCActionInterval* inner = copyOf<CCActionInterval>(m_pInnerAction);
    result->initWithAction(inner, m_fSpeed);
    inner->release();
    return result;
}

CCSpeed* CCSpeed::reverse() const
{
    // The inner action carries the direction, so the speed keeps its value and sign.
    CCActionInterval* inner = m_pInnerAction->reverse();
    return inner ? create(inner, m_fSpeed) : nullptr;
}

void CCSpeed::startWithTarget(CCNode* target)
{
    CCAction::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCSpeed::stop()
{
    // As in CCReverseTime, the target tells whether the inner action is still running.
    if (m_pTarget) m_pInnerAction->stop();
    CCAction::stop();
}

// Scales the frame time, not t: at speed 2 a frame of 0.1 s counts as 0.2 s, so an action of 4 s
// takes about 2 s. At speed 0 it stands still.
void CCSpeed::step(float dt) { m_pInnerAction->step(dt * m_fSpeed); }

// This action keeps no time of its own, so the inner one decides when it is over.
bool CCSpeed::isDone() { return m_pInnerAction->isDone(); }

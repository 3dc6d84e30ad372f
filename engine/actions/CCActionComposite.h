#ifndef QV_CCACTIONCOMPOSITE_H
#define QV_CCACTIONCOMPOSITE_H

#include "CCActionInterval.h"
#include "CCStrongRef.h"

class CCArray;

// Does nothing for its duration. Reverse: the same wait.
class CCDelayTime : public CCActionInterval {
public:
    static CCDelayTime* create(float duration);
    CCDelayTime* copy() const override;
    CCActionInterval* reverse() const override;
    void update(float t) override;
};

// Runs actions one after the other; its duration is the sum of theirs. Each child is started when its turn comes
// and stopped when it ends, and a child that a frame skips over (a short one, or an instant one) still runs its
// end (update(1)) before the next starts. Reverse: the reversed children in reverse order (null when one has none).
class CCSequence : public CCActionInterval {
public:
    // The list ends with a null pointer. Null (with a log line) for an empty list.
    static CCSequence* create(CCFiniteTimeAction* action1, ...);
    // Null (with a log line) for an empty or null array or one that holds something other than finite-time actions.
    static CCSequence* createWithArray(CCArray* actions);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    ~CCSequence() override;

    CCSequence* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    CCStrongRef<CCFiniteTimeAction> m_pActions[2];
    float m_split = 0;
    int m_last = -1;
};

// Runs actions at the same time; its duration is the longest of theirs (shorter ones wait at their end). Reverse:
// the reversed children together.
class CCSpawn : public CCActionInterval {
public:
    // The list ends with a null pointer. Null (with a log line) for an empty list.
    static CCSpawn* create(CCFiniteTimeAction* action1, ...);
    static CCSpawn* createWithArray(CCArray* actions);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    ~CCSpawn() override;

    CCSpawn* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    CCStrongRef<CCFiniteTimeAction> m_pOne;
    CCStrongRef<CCFiniteTimeAction> m_pTwo;
};

// Runs an action `times` times in a row; its duration is times x the action's. Each run starts the action afresh and
// ends it (update(1), stop) before the next. Reverse: the reversed action repeated as often.
class CCRepeat : public CCActionInterval {
public:
    static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* action, unsigned int times);
    ~CCRepeat() override;

    CCFiniteTimeAction* getInnerAction() const { return m_pInnerAction; }
    CCRepeat* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    CCStrongRef<CCFiniteTimeAction> m_pInnerAction;
    unsigned int m_uTimes = 0;
    unsigned int m_uCompleted = 0;
    bool m_bInnerRunning = false;
};

// Runs an interval action again and again, carrying over the time past each end; never done. Reverse: the reversed
// action forever.
class CCRepeatForever : public CCActionInterval {
public:
    static CCRepeatForever* create(CCActionInterval* action);
    bool initWithAction(CCActionInterval* action);
    ~CCRepeatForever() override;

    CCActionInterval* getInnerAction() const { return m_pInnerAction; }
    CCRepeatForever* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() override { return false; }

private:
    CCStrongRef<CCActionInterval> m_pInnerAction;
    bool m_bInnerRunning = false;
};

// Plays a finite-time action backwards in time: its update(t) becomes the action's update(1 - t). It starts, stops
// and lasts as the action does. Reverse: a copy of the action itself. Grid actions reverse this way.
class CCReverseTime : public CCActionInterval {
public:
    // Null (with a log line) for a null action.
    static CCReverseTime* create(CCFiniteTimeAction* action);
    bool initWithAction(CCFiniteTimeAction* action);
    ~CCReverseTime() override;

    CCReverseTime* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    CCStrongRef<CCFiniteTimeAction> m_pOther;
};

// Runs an interval action at a speed factor (2 runs it twice as fast). Done when the action is.
class CCSpeed : public CCAction {
public:
    static CCSpeed* create(CCActionInterval* action, float speed);
    bool initWithAction(CCActionInterval* action, float speed);
    ~CCSpeed() override;

    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float speed) { m_fSpeed = speed; }
    CCActionInterval* getInnerAction() const { return m_pInnerAction; }
    CCSpeed* copy() const override;
    // A speed action over the reversed action, or null when it has none.
    CCSpeed* reverse() const;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() override;

private:
    CCStrongRef<CCActionInterval> m_pInnerAction;
    float m_fSpeed = 1;
};

#endif

#ifndef QV_CCACTION_H
#define QV_CCACTION_H

#include "CCObject.h"

class CCNode;

// The tag of an action that has none.
enum { kCCActionTagInvalid = -1 };

// Something that changes a node over time, run on one node at a time by an action manager.
//
// One run: startWithTarget(node) once, then step(dt) every frame until isDone(), then stop() exactly once, also when
// the action is removed before it is done. stop() forgets the target: an action that stops itself from inside its own
// update (target->stopAction(this)) must do so as its last statement. Composite actions drive their children with
// startWithTarget, update and stop directly; only the outermost action is stepped.
//
// copy() returns a new action with the same settings, not started, with one reference the caller owns.
class CCAction : public CCObject {
public:
    CCAction* copy() const override = 0;

    // True when the action has finished; the manager then stops and removes it.
    virtual bool isDone();
    virtual void startWithTarget(CCNode* target);
    virtual void stop();
    // One frame of dt seconds.
    virtual void step(float dt);
    // Applies the action at t, 0 at the start and 1 at the end (easing may take t outside 0..1).
    void update(float t) override;

    CCNode* getTarget() const { return m_pTarget; }
    void setTarget(CCNode* target) { m_pTarget = target; }
    // The node the action was started on; it stays set after stop().
    CCNode* getOriginalTarget() const { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* target) { m_pOriginalTarget = target; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

protected:
    // Neither is retained: the action manager keeps the node alive while it has actions.
    CCNode* m_pOriginalTarget = nullptr;
    CCNode* m_pTarget = nullptr;
    int m_nTag = kCCActionTagInvalid;
};

#endif

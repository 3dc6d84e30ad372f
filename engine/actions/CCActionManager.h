#ifndef QV_CCACTIONMANAGER_H
#define QV_CCACTIONMANAGER_H

#include <unordered_map>
#include <vector>

#include "CCObject.h"

class CCAction;
class CCNode;

// Runs actions on their targets, one step per update(dt).
//
// addAction starts the action on its target at once (startWithTarget) and retains both the action and the target
// until the action is removed. An action runs on one target at a time: adding one that is running (here, elsewhere or
// inside a composite) is refused with a log line, as is a null action or target. Each update steps every action of
// every target that is not paused, targets in the order they first got an action, actions in the order they were added;
// an action that reports isDone() after its step is stopped and removed. Every removal (done, removeAction...,
// removeAll...) calls the action's stop() exactly once.
//
// Safe from inside any action's step or stop: removing the action that is running (also by the action itself),
// removing any other action or every action of any target, adding actions to any target, pausing and resuming. A
// removed action is never stepped again; an action added during an update first steps on the next update.
//
// The director owns one manager and schedules it as a system update, so actions run before every other per-frame
// update. Other instances may be made freely and driven by hand (tests, private clocks).
class CCActionManager : public CCObject {
public:
    CCActionManager() = default;
    ~CCActionManager() override;

    void addAction(CCAction* action, CCNode* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(CCObject* target);
    void removeAction(CCAction* action);
    void removeActionByTag(unsigned int tag, CCObject* target);
    // Null when the target runs no action with the tag.
    CCAction* getActionByTag(unsigned int tag, CCObject* target) const;
    unsigned int numberOfRunningActionsInTarget(CCObject* target) const;

    // A target that runs no action is not affected; `paused` of addAction sets the state of a target's first action.
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);
    bool isTargetPaused(CCObject* target) const;

    void update(float dt) override;

private:
    struct Entry {
        CCAction* action;
        bool removed;
        bool armed;  // false until the update after it was added
    };
    struct Element {
        CCObject* target = nullptr;  // retained while it has actions
        std::vector<Entry> entries;
        bool paused = false;
    };

    Element* findElement(const CCObject* target) const;
    Element* elementFor(CCObject* target);
    void removeEntry(Element* element, size_t index);
    void purge();

    std::unordered_map<const CCObject*, Element*> m_elements;
    std::vector<Element*> m_order;
    bool m_bUpdating = false;
    int m_nPurgeLocks = 0;  // removals are swept only when no walk over the entries is under way
    bool m_bNeedsPurge = false;
    bool m_bHasUnarmed = false;
};

#endif

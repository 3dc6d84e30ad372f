/*
 * Provides a touch delegate for the dispatcher tests that records callbacks as text and answers
 * claims from preset values. Callbacks first write to the journal and then run the hook, so
 * whatever the hook triggers is recorded after the callback that caused it. The journal and the
 * destruction flag are borrowed pointers and must outlive the delegate.
 */
#ifndef QV_TESTS_FAKETOUCHDELEGATE_H
#define QV_TESTS_FAKETOUCHDELEGATE_H

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CCObject.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDelegateProtocol.h"

// A delegate that writes every callback to a shared journal ("A began 1", "S moved 1,2") and can run a hook from any
// callback, to mutate the dispatcher mid-dispatch.
class FakeTouchDelegate : public CCObject, public CCTouchDelegate {
public:
    FakeTouchDelegate(const std::string& name, std::vector<std::string>* journal) : m_name(name), m_journal(journal)
    {
    }
    ~FakeTouchDelegate() override
    {
        if (m_destroyed) *m_destroyed = true;
    }

    // Which touch ids ccTouchBegan answers true for; empty claims every touch when claimAll is set.
    bool claimAll = false;
    // With claimAll false and this list empty, the delegate declines each touch.
    std::vector<int> claimIds;
    // Runs once, from the first callback that finds it set.
    std::function<void()> hook;
    void watchDestruction(bool* destroyed) { m_destroyed = destroyed; }

    bool ccTouchBegan(CCTouch* touch, CCEvent*) override
    {
        note("began", touch);
        // The hook runs before the claim is worked out, so a delegate that removes itself here
        // still returns its answer afterwards.
        runHook();
        return claimAll || std::find(claimIds.begin(), claimIds.end(), touch->getID()) != claimIds.end();
    }
    void ccTouchMoved(CCTouch* touch, CCEvent*) override { note("moved", touch); runHook(); }
    void ccTouchEnded(CCTouch* touch, CCEvent*) override { note("ended", touch); runHook(); }
    void ccTouchCancelled(CCTouch* touch, CCEvent*) override { note("cancelled", touch); runHook(); }

    void ccTouchesBegan(CCSet* touches, CCEvent*) override { noteSet("began", touches); runHook(); }
    void ccTouchesMoved(CCSet* touches, CCEvent*) override { noteSet("moved", touches); runHook(); }
    void ccTouchesEnded(CCSet* touches, CCEvent*) override { noteSet("ended", touches); runHook(); }
    void ccTouchesCancelled(CCSet* touches, CCEvent*) override { noteSet("cancelled", touches); runHook(); }

    CCObject* touchDelegateObject() override { return this; }

private:
    void note(const char* phase, CCTouch* touch)
    {
        m_journal->push_back(m_name + " " + phase + " " + std::to_string(touch->getID()));
    }
    void noteSet(const char* phase, CCSet* touches)
    {
        std::string ids;
        for (CCObject* object : *touches) {
            ids += (ids.empty() ? "" : ",") + std::to_string(static_cast<CCTouch*>(object)->getID());
        }
        m_journal->push_back(m_name + " " + phase + " " + ids);
    }
    void runHook()
    {
        if (!hook) return;
        // Moving the hook out first leaves the member empty while it runs, so a callback it
        // provokes can't run it again, and the hook may set a new one.
        std::function<void()> once;
        once.swap(hook);
        once();
    }

    std::string m_name;
    std::vector<std::string>* m_journal;
    bool* m_destroyed = nullptr;
};

#endif

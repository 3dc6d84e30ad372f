#ifndef QV_CCBANIMATIONMANAGER_H
#define QV_CCBANIMATIONMANAGER_H

#include <string>
#include <vector>

#include "CCBDocument.h"
#include "CCGeometry.h"
#include "CCObject.h"
#include "CCScriptHandler.h"

class CCArray;
class CCBAnimationManagerDelegate;
class CCBSequence;
class CCNode;

// Plays the named sequences of one scene file over the nodes it built. Each read makes one manager and leaves it as
// the user object of the file's root node (the manager exists even when the read fails, then with nothing in it).
//
// A sequence stops what the manager was playing, then runs every timeline of that sequence as actions on its node:
// continuous properties (position, scale, rotation, opacity, colour) take the first keyframe's value at the start
// (over the tween time when one is given), hold it until that keyframe's time and ease from keyframe to keyframe;
// discrete ones (visible, displayFrame) return to their base value at the start and take each keyframe's value at
// its time. Properties a node animates in other sequences go back to their base value (the value the file set).
// When the sequence's duration (plus the tween) has passed, the manager records it as the last completed sequence,
// tells its delegate, its native callback and its script callback, then runs the chained sequence if there is one.
// Actions run only while the nodes are in the running scene.
//
// Animated nodes other than the root are retained, so a node a script takes out of the tree stays safe to animate;
// the root is not (it holds the manager as its user object). Document outlets and callbacks are retained too.
class CCBAnimationManager : public CCObject {
public:
    static CCBAnimationManager* create();
    ~CCBAnimationManager() override;

    CCArray* getSequences() const { return m_sequences; }
    void setSequences(CCArray* sequences);  // of CCBSequence, retained
    CCBSequence* getSequence(int sequenceId) const;
    int getSequenceId(const char* name) const;  // -1 when there is none
    int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { m_autoPlaySequenceId = id; }
    CCNode* getRootNode() const { return m_rootNode; }
    void setRootNode(CCNode* root) { m_rootNode = root; }
    CCObject* getOwner() const { return m_owner; }
    void setOwner(CCObject* owner) { m_owner = owner; }
    const CCSize& getRootContainerSize() const { return m_rootContainerSize; }
    void setRootContainerSize(const CCSize& size) { m_rootContainerSize = size; }
    // The size positions and sizes of a node's children are relative to: the root's container size for the root.
    CCSize getContainerSize(CCNode* node) const;

    // Scene files read in script-controlled mode name their root's outlets and callbacks here.
    void addDocumentCallbackNode(CCNode* node);
    void addDocumentCallbackName(const char* name);
    void addDocumentOutletNode(CCNode* node);
    void addDocumentOutletName(const char* name);
    CCArray* getDocumentCallbackNames() const { return m_callbackNames; }
    CCArray* getDocumentCallbackNodes() const { return m_callbackNodes; }
    CCArray* getDocumentOutletNames() const { return m_outletNames; }
    CCArray* getDocumentOutletNodes() const { return m_outletNodes; }

    // Timelines and base values; the reader fills them in.
    void addNode(CCNode* node, const CCBTimelineData& timeline);
    void setBaseValue(CCNode* node, const std::string& property, const std::vector<float>& numbers,
                      const std::vector<std::string>& texts);
    // Hands the timelines and base values of one node over to another (a loader that replaces its node).
    void moveAnimationsFromNode(CCNode* from, CCNode* to);

    // A missing sequence is logged and nothing runs.
    void runAnimationsForSequenceNamed(const char* name);
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    // Empty texts when nothing has completed, or nothing runs.
    const char* getLastCompletedSequenceName() const { return m_lastCompleted.c_str(); }
    const char* getRunningSequenceName() const;

    void setDelegate(CCBAnimationManagerDelegate* delegate) { m_delegate = delegate; }  // not retained
    CCBAnimationManagerDelegate* getDelegate() const { return m_delegate; }
    void setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback);  // target not retained
    // Called with the manager (as "CCBAnimationManager"); the manager owns the handler, 0 removes it.
    void setAnimationCompletedScriptHandler(int handler);

    // Logs the sequences and the animated nodes.
    void debug() const;

private:
    struct BaseValue {
        std::string property;
        std::vector<float> numbers;
        std::vector<std::string> texts;
    };
    struct NodeAnimations {
        CCNode* node;
        bool retained;
        std::vector<CCBTimelineData> timelines;
        std::vector<BaseValue> baseValues;
    };

    NodeAnimations* find(CCNode* node);
    NodeAnimations& entry(CCNode* node);
    void stopAnimations();
    void runTimeline(CCNode* node, const CCBTimelineData& timeline, const BaseValue* base, float tween);
    void sequenceCompleted();

    CCArray* m_sequences;
    int m_autoPlaySequenceId = -1;
    CCNode* m_rootNode = nullptr;
    CCObject* m_owner = nullptr;
    CCSize m_rootContainerSize;
    CCArray* m_callbackNames;
    CCArray* m_callbackNodes;
    CCArray* m_outletNames;
    CCArray* m_outletNodes;
    std::vector<NodeAnimations> m_nodes;
    int m_runningSequenceId = -1;
    std::string m_lastCompleted;
    CCBAnimationManagerDelegate* m_delegate = nullptr;
    CCObject* m_callbackTarget = nullptr;
    SEL_CallFunc m_callback = nullptr;
    CCScriptHandler m_scriptHandler;
};

#endif

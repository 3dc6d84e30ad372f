#ifndef QV_CCTRANSITIONSCENE_H
#define QV_CCTRANSITIONSCENE_H

#include "CCScene.h"
#include "CCStrongRef.h"

class CCFiniteTimeAction;

// A scene that takes the director from the running scene (the outgoing one) to another (the incoming one).
//
// Hand it to the director like any scene (replaceScene, pushScene or runWithScene). While it runs it draws both scenes,
// the incoming one on top unless isInSceneOnTop() says otherwise, and then its own children (z >= 0) above both. The
// director's touch dispatch is off from the moment it enters until it leaves, so no scene sees a touch halfway.
//
// Life of the scenes: when the transition enters, the outgoing scene hears onExitTransitionDidStart and the incoming
// one onEnter; finish() asks the director to replace the transition with the incoming scene (the change happens
// before the frame is drawn), and as the transition leaves, the outgoing scene hears onExit (and cleanup when the
// transition came by a replace) and the incoming one onEnterTransitionDidFinish. The director does not enter the
// incoming scene again, so every node enters and leaves exactly once. The outgoing scene leaves with its actions
// stopped, its grid off and its placement put back (visible again), so a scene that comes back later (below a pushed
// transition) shows plainly. A transition
// replaced before it finished (by another scene or transition) takes both of its scenes out with it.
//
// The transition made by CCTransitionScene::create is the plain one: the incoming scene is shown at once and the
// transition finishes after its duration. Subclasses end themselves by calling finish(), usually from the last action
// they run; finish() is idempotent.
class CCTransitionScene : public CCScene {
public:
    // Null (with a log line) for a null incoming scene, the running scene itself or another transition.
    static CCTransitionScene* create(float duration, CCScene* scene);
    ~CCTransitionScene() override;
    // The outgoing scene is the director's running scene, or an empty scene when nothing runs yet.
    virtual bool initWithDuration(float duration, CCScene* scene);

    CCScene* getInScene() const { return m_pInScene; }
    CCScene* getOutScene() const { return m_pOutScene; }
    float getDuration() const { return m_fDuration; }
    bool isFinished() const { return m_bFinished; }

    // Shows the incoming scene and hides the outgoing one, both put back to their plain placement (anchor, position,
    // scale, rotation, camera), and asks the director to replace the transition with the incoming scene. Only the
    // first call counts; a call while the transition is not the running scene (not entered yet, or already replaced)
    // is ignored with a log line.
    void finish();
    // Hides the outgoing scene and shows the incoming one (the half-way point of many transitions).
    void hideOutShowIn();

    void draw() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    CCTransitionScene() = default;
    // The create() of the stock transitions: new, initWithDuration with the arguments, autoreleased, or null.
    template <class T, class... Init>
    static T* make(Init... init)
    {
        T* transition = new T();
        if (!transition->initWithDuration(init...)) {
            delete transition;
            return nullptr;
        }
        transition->autorelease();
        return transition;
    }
    virtual bool isInSceneOnTop() const { return true; }
    // An instant action that calls finish(), to end a sequence run on any node.
    CCFiniteTimeAction* finishAction();
    // Runs the action on the transition itself, then finish().
    void runThenFinish(CCFiniteTimeAction* action);

    CCStrongRef<CCScene> m_pInScene;   // retained
    CCStrongRef<CCScene> m_pOutScene;  // retained
    float m_fDuration = 0;

private:
    bool m_bPlain = false;
    bool m_bFinished = false;
    bool m_bOutSceneEntered = false;  // the outgoing scene was running when the transition entered
    bool m_bCleanupOutScene = false;  // the transition came by a replace
    bool m_bTouchDispatchWasOn = true;
};

// Which way a two-sided transition turns: left or up over (0), right or down over (1).
enum tOrientation {
    kCCTransitionOrientationLeftOver = 0,
    kCCTransitionOrientationRightOver = 1,
    kCCTransitionOrientationUpOver = 0,
    kCCTransitionOrientationDownOver = 1,
};

// A transition with an orientation.
class CCTransitionSceneOriented : public CCTransitionScene {
public:
    bool initWithDuration(float duration, CCScene* scene, tOrientation orientation);
    tOrientation getOrientation() const { return m_eOrientation; }

protected:
    using CCTransitionScene::initWithDuration;
    tOrientation m_eOrientation = kCCTransitionOrientationLeftOver;
};

#endif

#ifndef QV_CCB_CUIBASEDELEGATE_H
#define QV_CCB_CUIBASEDELEGATE_H

#include "CCBAnimationManagerDelegate.h"
#include "CCBMemberVariableAssigner.h"
#include "CCBSelectorResolver.h"
#include "CCNode.h"
#include "CCNodeLoaderListener.h"

class CCBAnimationManager;

// The base of native screen classes driven by a scene file's timelines: the screen node is the file's root, and its
// user object is the file's animation manager. Concrete screens resolve selectors and members, react to being loaded
// and hear each completed sequence.
//
// The manager is found on the first run of a sequence and kept (not retained: the node's user object owns it); the
// screen becomes the manager's delegate. A screen without a manager logs and runs nothing.
class CUIBaseDelegate : public CCNode,
                        public CCBSelectorResolver,
                        public CCBMemberVariableAssigner,
                        public CCNodeLoaderListener,
                        public CCBAnimationManagerDelegate {
public:
    virtual void runAnimationsForSequenceNamed(const char* name);
    virtual void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);

protected:
    CCBAnimationManager* animationManager();

private:
    CCBAnimationManager* m_animationManager = nullptr;
};

#endif

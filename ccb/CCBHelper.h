#ifndef QV_CCB_CCBHELPER_H
#define QV_CCB_CCBHELPER_H

class CCBAnimationManager;
class CCNode;
class CCNodeLoader;
class CCObject;

// Reads one scene file in one call.
//
// The file's own classes come from a fresh stock library, plus the given loader under the given class name when
// both are given; nested scene files load through CCBLoader and know the game's classes. The owner receives the
// file's "var owner" members and callbacks. Render thread only.
class CCBHelper {
public:
    // The root node (autoreleased), or null when the file cannot be read. When animationManager is given it receives
    // the read's animation manager, also after a failed read (then empty). The manager belongs to the root's user
    // object; without a root it lives only until the current frame's autorelease pool drains, so a caller that keeps
    // it longer retains it.
    static CCNode* openCCB(const char* file, const char* className, CCNodeLoader* loader, CCObject* owner,
                           CCBAnimationManager** animationManager);
    static CCNode* openCCB(const char* file, const char* className, CCNodeLoader* loader);
};

#endif

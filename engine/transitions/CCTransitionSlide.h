#ifndef QV_CCTRANSITIONSLIDE_H
#define QV_CCTRANSITIONSLIDE_H

#include "CCTransitionScene.h"

class CCActionInterval;

// Transitions that move whole scenes by the window size, eased out (rate 2).

// Move-in: the incoming scene slides in over the outgoing one, which stays where it is. The suffix names the side it
// comes from: L(eft), R(ight), T(op), B(ottom).
class CCTransitionMoveInL : public CCTransitionScene {
public:
    static CCTransitionMoveInL* create(float duration, CCScene* scene);
    void onEnter() override;

protected:
    // Where the incoming scene starts.
    virtual CCPoint startOfInScene() const;
};

class CCTransitionMoveInR : public CCTransitionMoveInL {
public:
    static CCTransitionMoveInR* create(float duration, CCScene* scene);

protected:
    CCPoint startOfInScene() const override;
};

class CCTransitionMoveInT : public CCTransitionMoveInL {
public:
    static CCTransitionMoveInT* create(float duration, CCScene* scene);

protected:
    CCPoint startOfInScene() const override;
};

class CCTransitionMoveInB : public CCTransitionMoveInL {
public:
    static CCTransitionMoveInB* create(float duration, CCScene* scene);

protected:
    CCPoint startOfInScene() const override;
};

// Slide-in: the incoming scene pushes the outgoing one out of the window; both move by the same delta, the incoming
// scene starting beside the window on the named side. Subclasses may change the travel by overriding both hooks.
class CCTransitionSlideInL : public CCTransitionScene {
public:
    static CCTransitionSlideInL* create(float duration, CCScene* scene);
    void onEnter() override;

protected:
    bool isInSceneOnTop() const override { return false; }
    // Places the incoming scene where it starts.
    virtual void initScenes();
    // The move both scenes run (a new autoreleased action on each call).
    virtual CCActionInterval* action();
};

class CCTransitionSlideInR : public CCTransitionSlideInL {
public:
    static CCTransitionSlideInR* create(float duration, CCScene* scene);

protected:
    void initScenes() override;
    CCActionInterval* action() override;
};

class CCTransitionSlideInT : public CCTransitionSlideInL {
public:
    static CCTransitionSlideInT* create(float duration, CCScene* scene);

protected:
    void initScenes() override;
    CCActionInterval* action() override;
};

class CCTransitionSlideInB : public CCTransitionSlideInL {
public:
    static CCTransitionSlideInB* create(float duration, CCScene* scene);

protected:
    void initScenes() override;
    CCActionInterval* action() override;
};

#endif

#ifndef QV_CCBANIMATIONMANAGERDELEGATE_H
#define QV_CCBANIMATIONMANAGERDELEGATE_H

// Told each time a sequence of an animation manager runs to its end.
class CCBAnimationManagerDelegate {
public:
    virtual ~CCBAnimationManagerDelegate() {}
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

#endif

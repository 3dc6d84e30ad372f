#ifndef QV_CCBMEMBERVARIABLEASSIGNER_H
#define QV_CCBMEMBERVARIABLEASSIGNER_H

class CCNode;
class CCObject;

// Receives the nodes a scene file names as member variables ("var owner" or "var root"). The owner or document root
// is asked first when it implements this interface, then the reader's assigner.
class CCBMemberVariableAssigner {
public:
    virtual ~CCBMemberVariableAssigner() {}
    // True when the name was taken.
    virtual bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) = 0;
};

#endif

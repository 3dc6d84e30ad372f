#ifndef QV_CCARMATURE_H
#define QV_CCARMATURE_H

#include <map>
#include <string>

#include "CCNode.h"

class CCArmatureAnimation;
class CCBone;

// A skeleton: named bones, each a child of the armature or of its parent bone, and the animation that plays the
// armature's movements and reports their events. Scripts know it as "Armature".
class CCArmature : public CCNode {
public:
    static CCArmature* create(const char* name);
    ~CCArmature() override;

    const char* getName() const { return m_name.c_str(); }
    CCArmatureAnimation* getAnimation() const { return m_animation; }

    // Bones leave through removeBone, which keeps the index of names right.
    // Adds the bone under its parent bone, or under the armature for an empty parent name. A null bone, a bone
    // whose name is taken, and an unknown parent are logged; the last adds the bone under the armature.
    void addBone(CCBone* bone, const char* parentName);
    // Null when no bone has the name.
    CCBone* getBone(const char* name) const;
    void removeBone(CCBone* bone, bool recursive);
    unsigned int getBoneCount() const { return static_cast<unsigned int>(m_bones.size()); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    bool initWithName(const char* name);

    std::string m_name;
    CCArmatureAnimation* m_animation = nullptr;  // retained
    std::map<std::string, CCBone*> m_bones;      // not retained: bones are children in the armature's tree
};

typedef CCArmature Armature;

#endif

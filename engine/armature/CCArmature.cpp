/*
 * Manages a tree of bones together with an index of them by name. addBone and removeBone change
 * both, so each indexed pointer stays backed by a child reference in the tree. While the armature
 * is on stage, its scheduled update advances the animation.
 */
#include "CCArmature.h"

#include <vector>

#include "CCArmatureAnimation.h"
#include "CCArray.h"
#include "CCBone.h"
#include "CCLog.h"

CCArmature* CCArmature::create(const char* name)
{
    CCArmature* armature = new CCArmature();
    if (!armature->initWithName(name)) {
        delete armature;
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

CCArmature::~CCArmature()
{
    // Null when initWithName failed before making the animation.
    if (m_animation) m_animation->release();
}

bool CCArmature::initWithName(const char* name)
{
    if (!CCNode::init()) return false;
    m_name = name ? name : "";
    m_animation = CCArmatureAnimation::create(this);
    m_animation->retain();
    return true;
}

void CCArmature::addBone(CCBone* bone, const char* parentName)
{
    if (!bone) {
        CCLog("armature '%s': a null bone cannot be added", m_name.c_str());
        return;
    }
    // Names are the index keys; a second bone of the same name would replace the first in the
    // index while both stayed in the tree.
    if (m_bones.count(bone->getName())) {
        CCLog("armature '%s': a bone named '%s' is already there", m_name.c_str(), bone->getName());
        return;
    }
    CCNode* parent = this;
    if (parentName && *parentName) {
        if (CCBone* parentBone = getBone(parentName)) parent = parentBone;
        else CCLog("armature '%s': no parent bone '%s' for '%s'", m_name.c_str(), parentName, bone->getName());
    }
    m_bones[bone->getName()] = bone;
    parent->addChild(bone);
}

CCBone* CCArmature::getBone(const char* name) const
{
    if (!name) return nullptr;
    auto it = m_bones.find(name);
    return it == m_bones.end() ? nullptr : it->second;
}

void CCArmature::removeBone(CCBone* bone, bool recursive)
{
    // Compares pointers, so a different bone that merely shares a name is left alone.
    if (!bone || getBone(bone->getName()) != bone) return;
    // Bones below it leave the tree with it, so they leave the index too; without recursion they move up a level.
    std::vector<CCBone*> below;
    if (CCArray* children = bone->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            if (CCBone* child = dynamic_cast<CCBone*>(children->objectAtIndex(i))) below.push_back(child);
    CCNode* parent = bone->getParent();
    for (CCBone* child : below) {
        if (recursive) {
            removeBone(child, true);
        } else {
            // The parent may hold the only reference, so the child needs another while it moves
            // between parents.
            child->retain();
            child->removeFromParentAndCleanup(false);
            parent->addChild(child);
            child->release();
        }
    }
    // Must come before the removal, which may free the bone and its name.
    m_bones.erase(bone->getName());
    bone->removeFromParentAndCleanup(true);
}

void CCArmature::onEnter()
{
    CCNode::onEnter();
    scheduleUpdate();
}

void CCArmature::onExit()
{
    unscheduleUpdate();
    CCNode::onExit();
}

void CCArmature::update(float dt)
{
    m_animation->update(dt);
    CCNode::update(dt);
}

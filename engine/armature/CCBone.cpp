/*
 * Gives a bone a list of possible displays and shows at most one of them as a child node. Changing
 * the index, or replacing the entry at the current index, goes through showDisplay, which drops
 * the old node and builds a new one from the display data.
 */
#include "CCBone.h"

#include "CCArray.h"
#include "CCDisplayData.h"
#include "CCLog.h"
#include "CCParticleSystemQuad.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"

CCBone* CCBone::create(const char* name)
{
    CCBone* bone = new CCBone();
    if (!bone->initWithName(name)) {
        delete bone;
        return nullptr;
    }
    bone->autorelease();
    return bone;
}

CCBone::~CCBone()
{
    if (m_displays) m_displays->release();
}

bool CCBone::initWithName(const char* name)
{
    if (!CCNode::init()) return false;
    m_name = name ? name : "";
    m_displays = CCArray::create();
    m_displays->retain();
    return true;
}

unsigned int CCBone::getDisplayCount() const { return m_displays->count(); }

CCDisplayData* CCBone::getDisplayData(int index) const
{
    if (index < 0 || static_cast<unsigned int>(index) >= m_displays->count()) return nullptr;
    return static_cast<CCDisplayData*>(m_displays->objectAtIndex(static_cast<unsigned int>(index)));
}

// An index outside the list appends: with 2 displays, index 5 stores the data at index 2.
void CCBone::addDisplay(CCDisplayData* data, int index)
{
    if (!data) return;
    if (index < 0 || static_cast<unsigned int>(index) >= m_displays->count()) {
        m_displays->addObject(data);
        return;
    }
    m_displays->replaceObjectAtIndex(static_cast<unsigned int>(index), data);
    if (index == m_current) showDisplay();
}

void CCBone::changeDisplayByIndex(int index, bool force)
{
    // -1 is allowed and shows nothing. The cast matters, since comparing -1 with an unsigned count
    // would turn it into a huge number.
    if (index < -1 || index >= static_cast<int>(m_displays->count())) {
        CCLog("bone '%s': no display %d (it has %u)", m_name.c_str(), index, m_displays->count());
        return;
    }
    // With force, the same display is rebuilt as a fresh node.
    if (index == m_current && !force) return;
    m_current = index;
    showDisplay();
}

void CCBone::showDisplay()
{
    if (m_display) {
        m_display->removeFromParentAndCleanup(true);
        // The removal may have destroyed the node, and the early returns below must not leave a
        // stale pointer.
        m_display = nullptr;
    }
    CCDisplayData* data = getDisplayData(m_current);
    if (!data) return;
    const char* name = data->getDisplayName();
    CCNode* display = nullptr;
    if (data->getDisplayType() == CC_DISPLAY_PARTICLE) {
        display = CCParticleSystemQuad::create(name);
    } else if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        display = CCSprite::createWithSpriteFrameName(name);
    } else {
        display = CCSprite::create(name);
    }
    if (!display) {
        CCLog("bone '%s': display %d ('%s') cannot be made", m_name.c_str(), m_current, name);
        return;
    }
    m_display = display;
    addChild(display);
}

/*
 * Shows a button's state by polling it: init schedules watchSelf for every frame, which reads the
 * button's flags and switches sprite visibility. The parts come in through setters that share
 * replaceSkinPart, and each may be absent. Set the default sprite before the button, since
 * setButton reads the sprite's width once to size the hit circle.
 */
#include "sources/plugin/SneakyInput/SneakyButtonSkinnedBase.h"

#include "CCSprite.h"
#include "ccMacros.h"
#include "sources/plugin/SneakyInput/SneakyButton.h"
#include "sources/plugin/SneakyInput/SneakySkinPart.h"

namespace {

void show(CCSprite* sprite, bool visible)
{
    if (sprite) sprite->setVisible(visible);
}

}  // namespace

SneakyButtonSkinnedBase* SneakyButtonSkinnedBase::create()
{
    return ccCreate<SneakyButtonSkinnedBase>([](SneakyButtonSkinnedBase* base) { return base->init(); });
}

SneakyButtonSkinnedBase::~SneakyButtonSkinnedBase() = default;

bool SneakyButtonSkinnedBase::init()
{
    if (!CCLayer::init()) return false;
    schedule(schedule_selector(SneakyButtonSkinnedBase::watchSelf));
    return true;
}

void SneakyButtonSkinnedBase::watchSelf(float dt)
{
    (void)dt;
    if (!m_button) return;
    if (!m_button->getStatus()) {
        show(m_disabledSprite, true);
        return;
    }
    if (m_button->getIsActive()) {
        show(m_defaultSprite, false);
        show(m_pressSprite, true);
        return;
    }
    // A toggle button that was tapped on and let go arrives here inactive with its value true, so
    // the activated sprite shows.
    show(m_pressSprite, false);
    if (!m_button->getValue()) {
        show(m_activatedSprite, false);
        show(m_defaultSprite, true);
    } else {
        show(m_activatedSprite, true);
    }
}

void SneakyButtonSkinnedBase::setContentSize(const CCSize& size)
{
    CCLayer::setContentSize(size);
    if (m_defaultSprite) m_defaultSprite->setContentSize(size);
}

void SneakyButtonSkinnedBase::setDefaultSprite(CCSprite* sprite)
{
    if (!replaceSkinPart(this, m_defaultSprite, sprite, 0)) return;
    // Goes straight to the base class, as the override would write the size back into the sprite
    // it came from.
    if (sprite) CCLayer::setContentSize(sprite->getContentSize());
}

void SneakyButtonSkinnedBase::setActivatedSprite(CCSprite* sprite)
{
    replaceSkinPart(this, m_activatedSprite, sprite, 1);
}

void SneakyButtonSkinnedBase::setDisabledSprite(CCSprite* sprite)
{
    replaceSkinPart(this, m_disabledSprite, sprite, 2);
}

void SneakyButtonSkinnedBase::setPressSprite(CCSprite* sprite)
{
    replaceSkinPart(this, m_pressSprite, sprite, 3);
}

void SneakyButtonSkinnedBase::setButton(SneakyButton* button)
{
    if (!replaceSkinPart(this, m_button, button, 4) || !button) return;
    // A sprite 80 points wide gives a radius of 40.
    if (m_defaultSprite) button->setRadius(m_defaultSprite->boundingBox().size.width / 2);
}

/*
 * Makes a thumb sprite follow a joystick by polling its stick position every frame. The parts are
 * swapped in through replaceSkinPart. Set both sprites before the joystick, since setJoystick
 * measures them once and later sprites do not resize it.
 */
#include "sources/plugin/SneakyInput/SneakyJoystickSkinnedBase.h"

#include "CCSprite.h"
#include "ccMacros.h"
#include "sources/plugin/SneakyInput/SneakyJoystick.h"
#include "sources/plugin/SneakyInput/SneakySkinPart.h"

SneakyJoystickSkinnedBase* SneakyJoystickSkinnedBase::create()
{
    return ccCreate<SneakyJoystickSkinnedBase>([](SneakyJoystickSkinnedBase* base) { return base->init(); });
}

SneakyJoystickSkinnedBase::~SneakyJoystickSkinnedBase() = default;

bool SneakyJoystickSkinnedBase::init()
{
    if (!CCLayer::init()) return false;
    schedule(schedule_selector(SneakyJoystickSkinnedBase::updatePositions));
    return true;
}

void SneakyJoystickSkinnedBase::updatePositions(float dt)
{
    (void)dt;
    // The stick position is in the joystick's space and the thumb's in the container's, so they
    // line up while the joystick sits unscaled at the container's origin.
    if (m_joystick && m_thumbSprite) m_thumbSprite->setPosition(m_joystick->getStickPosition());
}

void SneakyJoystickSkinnedBase::setContentSize(const CCSize& size)
{
    CCLayer::setContentSize(size);
    if (m_backgroundSprite) m_backgroundSprite->setContentSize(size);
}

void SneakyJoystickSkinnedBase::setBackgroundSprite(CCSprite* sprite)
{
    if (!replaceSkinPart(this, m_backgroundSprite, sprite, 0)) return;
    // The base call leaves the sprite's own size alone, which the override would set again.
    if (sprite) CCLayer::setContentSize(sprite->getContentSize());
}

void SneakyJoystickSkinnedBase::setThumbSprite(CCSprite* sprite)
{
    replaceSkinPart(this, m_thumbSprite, sprite, 1);
}

void SneakyJoystickSkinnedBase::setJoystick(SneakyJoystick* joystick)
{
    if (!replaceSkinPart(this, m_joystick, joystick, 2) || !joystick) return;
    joystick->setThumbRadius(m_thumbSprite ? m_thumbSprite->boundingBox().size.width / 2 : 0.0f);
    // Without a background the joystick keeps the radius it already has.
    if (m_backgroundSprite) joystick->setJoystickRadius(m_backgroundSprite->boundingBox().size.width / 2);
}

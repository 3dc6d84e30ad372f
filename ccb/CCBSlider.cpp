/*
 * Swaps the sprites of a slider and lays it out again after each swap. The setters go through
 * setSprite, which replaces the sprite at a fixed depth (background 1, progress 2, thumb 3) and
 * then calls calPosition. The layout waits until background and thumb both exist, so the setters
 * may come in any order.
 */
#include "ccb/CCBSlider.h"

#include "CCSprite.h"

CCBSlider* CCBSlider::create()
{
    return ccCreate<CCBSlider>([](CCBSlider* slider) { return slider->init(); });
}

bool CCBSlider::init()
{
    if (!CCControlSlider::init()) return false;
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    setMinimumValue(0);
    setMaximumValue(1);
    return true;
}

void CCBSlider::setSprite(CCStrongRef<CCSprite>* slot, CCSpriteFrame* frame, int zOrder)
{
    replaceSprite(slot, frame ? CCSprite::createWithSpriteFrame(frame) : nullptr, zOrder);
    calPosition();
}

void CCBSlider::setBackground(CCSpriteFrame* frame) { setSprite(&m_pBackgroundSprite, frame, 1); }

void CCBSlider::setProgress(CCSpriteFrame* frame)
{
    setSprite(&m_pProgressSprite, frame, 2);
    // Remembers the uncut texture rectangle of the new sprite; after a null frame the previous
    // rectangle stays.
    if (m_pProgressSprite) m_progressRect = m_pProgressSprite->getTextureRect();
}

void CCBSlider::setThumb(CCSpriteFrame* frame) { setSprite(&m_pThumbSprite, frame, 3); }

void CCBSlider::calPosition()
{
    if (!m_pBackgroundSprite || !m_pThumbSprite) return;
    CCRect track = m_pBackgroundSprite->boundingBox();
    // Only the size of the track counts, not where an earlier layout put it.
    track.origin = CCPointZero;
    // The thumb's box where it starts, at the origin, so that the size does not depend on earlier layouts.
    m_pThumbSprite->setPosition(CCPointZero);
    // A 200 x 20 track and a 40 x 40 thumb with a centred anchor: the thumb spans -20 to 20 both
    // ways, so the union is 220 x 40, the background goes to (110, 20) and the thumb to (0, 20).
    const CCRect both = track.unionWithRect(m_pThumbSprite->boundingBox());
    setContentSize(both.size);
    const CCSize size = getContentSize();
    m_pBackgroundSprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pBackgroundSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    if (m_pProgressSprite) {
        m_pProgressSprite->setAnchorPoint(CCPoint(0, 0.5f));
        m_pProgressSprite->setPosition(CCPoint(0, size.height / 2));
    }
    m_pThumbSprite->setPosition(CCPoint(0, size.height / 2));
}

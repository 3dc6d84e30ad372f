/*
 * Keeps a label as a child node, fits the item to it and shows the item's state through scale and
 * colour. The text is reached through CCLabelProtocol and the colour through CCRGBAProtocol;
 * setLabel admits only nodes with both, so the other methods use the cast results unchecked.
 * selected() saves the scale that unselected() and activate() restore, and setEnabled() does the
 * same with the colour.
 */
#include "CCMenuItemLabel.h"

#include "CCLabelProtocol.h"
#include "CCLog.h"

namespace {

const float kSelectedScale = 1.2f;

bool isLabel(CCNode* node)
{
    // A dynamic_cast of null gives null, so a null node is not a label either.
    return dynamic_cast<CCLabelProtocol*>(node) && dynamic_cast<CCRGBAProtocol*>(node);
}

}  // namespace

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label) { return create(label, nullptr, nullptr); }

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label, CCObject* target, SEL_MenuHandler selector)
{
    CCMenuItemLabel* item = new CCMenuItemLabel();
    if (item->initWithLabel(label, target, selector)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool CCMenuItemLabel::initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector)
{
    // Null is refused here, although setLabel accepts it later to empty the item.
    if (!isLabel(label)) {
        CCLog("CCMenuItemLabel: the item needs a label");
        return false;
    }
    if (!initWithTarget(target, selector)) return false;
    m_fOriginalScale = 1;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void CCMenuItemLabel::setLabel(CCNode* label)
{
    // Going on with the same label could free it in removeChild, and on a disabled item would save
    // the disabled colour as its own.
    if (label == m_pLabel) return;
    if (label && !isLabel(label)) {
        CCLog("CCMenuItemLabel: the item needs a label");
        return;
    }
    if (m_pLabel) removeChild(m_pLabel, true);
    m_pLabel = label;
    if (!m_pLabel) {
        setContentSize(CCSizeZero);
        return;
    }
    m_pLabel->setAnchorPoint(CCPoint(0, 0));
    m_pLabel->setPosition(CCPoint(0, 0));
    addChild(m_pLabel);
    m_tColorBackup = dynamic_cast<CCRGBAProtocol*>(m_pLabel)->getColor();
    fitToLabel();
}

void CCMenuItemLabel::fitToLabel()
{
    if (m_pLabel) setContentSize(m_pLabel->getContentSize());
}

void CCMenuItemLabel::setString(const char* text)
{
    if (!m_pLabel) return;
    dynamic_cast<CCLabelProtocol*>(m_pLabel)->setString(text);
    fitToLabel();
}

void CCMenuItemLabel::setDisabledColor(const ccColor3B& color)
{
    m_tDisabledColor = color;
    // While enabled, the colour is only stored for the next setEnabled(false).
    if (!m_bEnabled && m_pLabel) dynamic_cast<CCRGBAProtocol*>(m_pLabel)->setColor(color);
}

void CCMenuItemLabel::activate()
{
    if (!m_bEnabled) return;
    // The scale is restored first, so callbacks fired by the base class see the item at its normal
    // size.
    setScale(m_fOriginalScale);
    CCMenuItem::activate();
}

void CCMenuItemLabel::selected()
{
    if (!m_bEnabled) return;
    // Only the first of repeated calls saves the scale, before the base class marks the item
    // selected. From 1 the item goes to 1.2; saving again would store 1.2 and grow it to 1.44.
    if (!m_bSelected) m_fOriginalScale = getScaleX();
    CCMenuItem::selected();
    setScale(m_fOriginalScale * kSelectedScale);
}

void CCMenuItemLabel::unselected()
{
    if (!m_bEnabled) return;
    // Without a highlight the saved scale may be out of date, so the current one is left alone.
    if (m_bSelected) setScale(m_fOriginalScale);
    CCMenuItem::unselected();
}

void CCMenuItemLabel::setEnabled(bool enabled)
{
    // Disabling twice would otherwise overwrite the backup with the disabled colour, and the
    // label's own colour would be lost.
    if (enabled == m_bEnabled) return;
    if (m_pLabel) {
        CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_pLabel);
        if (!enabled) {
            m_tColorBackup = rgba->getColor();
            rgba->setColor(m_tDisabledColor);
        } else {
            rgba->setColor(m_tColorBackup);
        }
    }
    CCMenuItem::setEnabled(enabled);
}

/*
 * Delays making the engine's edit box until its background look is complete. A look setter first
 * applies its value, then calls lookPropertyReceived, so the eighth value is already in the sprite
 * when the box is built from it. Edit events come back to this node, which passes them on to
 * m_delegate if one is set.
 */
#include "ccb/CCBEditBox.h"

#include "CCLog.h"
#include "CCScale9Sprite.h"

CCBEditBox* CCBEditBox::create()
{
    return ccCreate<CCBEditBox>([](CCBEditBox* box) { return box->init(); });
}

CCBEditBox::~CCBEditBox()
{
    if (m_look) m_look->release();
}

bool CCBEditBox::init()
{
    if (!CCNode::init()) return false;
    m_look = CCScale9Sprite::create();
    m_look->retain();
    return true;
}

CCScale9Sprite* CCBEditBox::look() const { return m_editBox ? m_editBox->getBackgroundSprite() : m_look; }

void CCBEditBox::lookPropertyReceived()
{
    // Calls are counted, not distinct properties: the seventh gives 7 < 8 and returns, the eighth
    // gives 8 and goes on. Once m_editBox is set, the counter no longer moves.
    if (m_editBox || ++m_lookCount < kLookProperties) return;
    m_editBox = CCEditBox::create(m_look->getPreferredSize(), m_look);
    // Dropped only after the sprite was handed over; releasing it earlier could destroy it before
    // the box is made.
    m_look->release();
    m_look = nullptr;
    if (!m_editBox) return;
    m_editBox->setDelegate(this);
    m_editBox->setAnchorPoint(CCPoint(0, 0));
    m_editBox->setText(m_lastText.c_str());
    addChild(m_editBox);
}

void CCBEditBox::setOpacity(GLubyte opacity)
{
    if (CCScale9Sprite* sprite = look()) sprite->setOpacity(opacity);
    lookPropertyReceived();
}

void CCBEditBox::setSpriteFrame(CCSpriteFrame* frame)
{
    if (CCScale9Sprite* sprite = look()) sprite->setSpriteFrame(frame);
    lookPropertyReceived();
}

void CCBEditBox::setColor(const ccColor3B& color)
{
    if (CCScale9Sprite* sprite = look()) sprite->setColor(color);
    lookPropertyReceived();
}

void CCBEditBox::setPreferredSize(const CCSize& size)
{
    // Unlike with the other look setters, a size that comes after the box exists goes to the box
    // itself, not to its background sprite.
    if (m_editBox) m_editBox->setContentSize(size);
    else if (m_look) m_look->setPreferredSize(size);
    lookPropertyReceived();
}

void CCBEditBox::setInsetLeft(float inset)
{
    if (CCScale9Sprite* sprite = look()) sprite->setInsetLeft(inset);
    lookPropertyReceived();
}

void CCBEditBox::setInsetTop(float inset)
{
    if (CCScale9Sprite* sprite = look()) sprite->setInsetTop(inset);
    lookPropertyReceived();
}

void CCBEditBox::setInsetRight(float inset)
{
    if (CCScale9Sprite* sprite = look()) sprite->setInsetRight(inset);
    lookPropertyReceived();
}

void CCBEditBox::setInsetBottom(float inset)
{
    if (CCScale9Sprite* sprite = look()) sprite->setInsetBottom(inset);
    lookPropertyReceived();
}

void CCBEditBox::setDelegate(CCEditBoxDelegate* delegate) { m_delegate = delegate; }

void CCBEditBox::setText(const char* text)
{
    m_lastText = text ? text : "";
    if (m_editBox) m_editBox->setText(m_lastText.c_str());
}

void CCBEditBox::editBoxEditingDidBegin(CCEditBox* editBox)
{
    if (m_delegate) m_delegate->editBoxEditingDidBegin(editBox);
}

void CCBEditBox::editBoxEditingDidEnd(CCEditBox* editBox)
{
    // Stored before forwarding, so a delegate that calls getText on this node in its handler gets
    // the edited text.
    m_lastText = editBox->getText();
    CCLog("editbox : edited (%zu bytes)", m_lastText.size());
    if (m_delegate) m_delegate->editBoxEditingDidEnd(editBox);
}

void CCBEditBox::editBoxTextChanged(CCEditBox* editBox, const std::string& text)
{
    if (m_delegate) m_delegate->editBoxTextChanged(editBox, text);
}

void CCBEditBox::editBoxReturn(CCEditBox* editBox)
{
    if (m_delegate) m_delegate->editBoxReturn(editBox);
}

#include "CCEditBox.h"

#include "CCEGLView.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCScriptSupport.h"

namespace {

CCEditBox* s_editingBox = nullptr;  // not retained: the box clears it when it stops editing or dies

// Space kept free at the left and the right of the text.
const float kTextInset = 10;

// UTF-8 bytes after the first of a sequence have the top bits 10. In C3 A9, one character, C3
// masks to C0 and A9 to 80, so only A9 is a continuation.
bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

size_t characterCount(const std::string& text)
{
    size_t count = 0;
    for (unsigned char byte : text) count += isContinuationByte(byte) ? 0 : 1;
    return count;
}

// The first `characters` characters of text, never splitting a UTF-8 sequence.
std::string leadingCharacters(const std::string& text, size_t characters)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls where the first surplus character starts. For two characters of "aéb" (61
        // C3 A9 62) that is the 62 at index 3, so both bytes of the é are kept.
        if (seen++ == characters) return text.substr(0, i);
    }
    return text;
}

void routeKey(CCTextInputKey key, const char* text)
{
    // Looked up for each key, so the callback holds no pointer to a box that may be gone.
    CCEditBox* box = CCEditBox::editingBox();
    if (!box) return;
    switch (key) {
    case CCTextInputKey::Text: box->insertText(text); break;
    case CCTextInputKey::Backspace: box->deleteBackward(); break;
    case CCTextInputKey::Return: box->endEditing(); break;
    }
}

void setViewTextInput(bool active)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // The callback stays installed when input goes off; routeKey ignores keys while no box edits.
    if (active) view->setTextInputCallback(routeKey);
    view->setTextInputActive(active);
}

}  // namespace

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* normalBackground)
{
    CCEditBox* box = new CCEditBox();
    if (box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

CCEditBox::~CCEditBox()
{
    if (s_editingBox == this) {
        s_editingBox = nullptr;
        setViewTextInput(false);
    }
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground)
{
    if (!normalBackground || normalBackground->getParent() || !CCControl::init()) return false;
    // The font is half as tall as the box: a height of 40 gives size 20.
    m_pLabel = CCLabelTTF::create("", "", size.height > 0 ? size.height / 2 : 12);
    if (!m_pLabel) return false;
    m_pBackground = normalBackground;
    m_pBackground->setAnchorPoint(CCPointZero);
    addChild(m_pBackground);
    m_pLabel->setAnchorPoint(CCPoint(0, 0.5f));
    addChild(m_pLabel, 1);
    // Comes last because it sizes the background and places the label, which must both exist by
    // then.
    setContentSize(size);
    return true;
}

void CCEditBox::setContentSize(const CCSize& size)
{
    CCControl::setContentSize(size);
    if (m_pBackground) m_pBackground->setPreferredSize(size);
    if (m_pLabel) m_pLabel->setPosition(CCPoint(kTextInset, size.height / 2));
    // A new width changes how much of the text fits.
    showText();
}

void CCEditBox::setText(const char* text)
{
    m_text = text ? text : "";
    if (m_maxLength > 0) m_text = leadingCharacters(m_text, static_cast<size_t>(m_maxLength));
    showText();
}

void CCEditBox::setPlaceHolder(const char* text)
{
    m_placeholder = text ? text : "";
    showText();
}

void CCEditBox::setFont(const char* fontName, float fontSize)
{
    m_pLabel->setFontName(fontName ? fontName : "");
    // A size of zero or less keeps the current one.
    if (fontSize > 0) m_pLabel->setFontSize(fontSize);
    showText();
}

void CCEditBox::setFontColor(const ccColor3B& color)
{
    m_fontColor = color;
    showText();
}

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color)
{
    m_placeholderColor = color;
    showText();
}

void CCEditBox::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
    // Sets the text again to apply the new cap; raising the cap later does not bring back what was
    // cut.
    setText(m_text.c_str());
}

void CCEditBox::setPasswordMode(bool password)
{
    m_bPassword = password;
    showText();
}

void CCEditBox::registerScriptEditBoxHandler(int handler)
{
    m_nScriptEditBoxHandler.set(handler > 0 ? handler : 0);
}

void CCEditBox::unregisterScriptEditBoxHandler()
{
    m_nScriptEditBoxHandler.reset();
}

CCEditBox* CCEditBox::editingBox()
{
    return s_editingBox;
}

void CCEditBox::beginEditing()
{
    if (isEditing()) return;
    // The other box sends its ended and return events and switches the input off before this one
    // takes over.
    if (s_editingBox) s_editingBox->endEditing();
    s_editingBox = this;
    setViewTextInput(true);
    notify(kCCEditBoxEventBegan);
}

void CCEditBox::insertText(const char* text)
{
    if (!isEditing() || !text || !*text) return;
    std::string next = m_text + text;
    // With a cap of 5, typing "xyz" after "abcd" leaves "abcdx".
    if (m_maxLength > 0) next = leadingCharacters(next, static_cast<size_t>(m_maxLength));
    // Typing into a full box changes nothing, so no changed event goes out.
    if (next == m_text) return;
    m_text = next;
    textChanged();
}

void CCEditBox::deleteBackward()
{
    if (!isEditing() || m_text.empty()) return;
    // Steps back from the last byte to the start of its sequence. For 61 C3 A9 the end moves from
    // 2 to 1, and the erase leaves 61.
    size_t end = m_text.size() - 1;
    while (end > 0 && isContinuationByte(static_cast<unsigned char>(m_text[end]))) --end;
    m_text.erase(end);
    textChanged();
}

void CCEditBox::endEditing()
{
    if (!isEditing()) return;
    // Cleared before the listeners run: a nested endEditing then returns at once, and a listener
    // may start editing another box without having its input switched off afterwards.
    s_editingBox = nullptr;
    setViewTextInput(false);
    retain();  // a listener may remove the box
    notify(kCCEditBoxEventEnded);
    notify(kCCEditBoxEventReturn);
    // This may drop the last reference, so nothing may touch the box after it.
    release();
}

void CCEditBox::textChanged()
{
    showText();
    notify(kCCEditBoxEventChanged);
}

void CCEditBox::notify(int event)
{
    if (m_pDelegate) {
        switch (event) {
        case kCCEditBoxEventBegan: m_pDelegate->editBoxEditingDidBegin(this); break;
        case kCCEditBoxEventChanged: m_pDelegate->editBoxTextChanged(this, m_text); break;
        case kCCEditBoxEventEnded: m_pDelegate->editBoxEditingDidEnd(this); break;
        case kCCEditBoxEventReturn: m_pDelegate->editBoxReturn(this); break;
        default: break;
        }
    }
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (engine && m_nScriptEditBoxHandler.isSet()) {
        engine->executeControlEvent(m_nScriptEditBoxHandler.get(), this, "CCEditBox", event);
    }
}

void CCEditBox::showText()
{
    // setContentSize can get here before the label has been made.
    if (!m_pLabel) return;
    if (m_text.empty()) {
        m_pLabel->setString(m_placeholder.c_str());
        m_pLabel->setColor(m_placeholderColor);
        return;
    }
    // One star stands for each character, not each byte, so é shows as a single star.
    showFitting(m_bPassword ? std::string(characterCount(m_text), '*') : m_text);
    m_pLabel->setColor(m_fontColor);
}

// The end of the text, where typing happens, stays in view: the label shows the longest tail that fits the box.
void CCEditBox::showFitting(const std::string& text)
{
    const float room = getContentSize().width - 2 * kTextInset;
    m_pLabel->setString(text.c_str());
    if (m_pLabel->getContentSize().width <= room) return;
    // Search the number of leading characters to drop; widths only shrink as characters go.
    size_t fits = characterCount(text), fails = 0;
    // Dropping `fails` characters is known to be too few, and `fits` starts at dropping them all.
    // With 10 characters of which 4 must go, the search tries 5 (fits), 2 and 3 (too wide), then 4
    // (fits), and stops with 4 and 3 adjacent.
    while (fits - fails > 1) {
        const size_t drop = (fails + fits) / 2;
        m_pLabel->setString(text.substr(leadingCharacters(text, drop).size()).c_str());
        if (m_pLabel->getContentSize().width <= room) fits = drop;
        else fails = drop;
    }
    // The last width tried may have been one that failed, so the result is set again.
    m_pLabel->setString(text.substr(leadingCharacters(text, fits).size()).c_str());
}

void CCEditBox::onExit()
{
    endEditing();
    CCControl::onExit();
}

bool CCEditBox::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    return isEnabled() && hasVisibleParents() && isTouchInside(touch);
}

void CCEditBox::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)event;
    // Editing waits for the release, so a finger that slides off the box before lifting does not
    // start it.
    if (isTouchInside(touch)) beginEditing();
}

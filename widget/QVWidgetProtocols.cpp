#include "widget/QVWidgetProtocols.h"

#include <climits>

#include "CCDirector.h"
#include "CCTouch.h"
#include "bindings/LuaHandlerCall.h"
#include "widget/QVScriptArgs.h"

namespace qvframework {
namespace widget {

void QVClickableProtocol::setOnClickScriptHandler(int handler)
{
    // The slot is empty after this, so passing 0 just clears the click handler: set finds 0
    // already there and returns.
    removeOnClickScriptHandler();
    m_script.set(handler);
}
void QVClickableProtocol::removeOnClickScriptHandler() { m_script.reset(); }
// m_script is left untouched, so setting a null target later brings a stored script handler back
// into use.
void QVClickableProtocol::setOnClickListener(CCObject* target, SEL_ClickHandler function)
{
    m_target = target;
    m_function = function;
}
void QVClickableProtocol::executeClickHandler(CCObject* sender)
{
    // A target without a function, or a function without a target, counts as no listener, and the
    // click goes to the script.
    if (m_target && m_function) (m_target->*m_function)(sender);
    else if (m_script.isSet()) executeClickScriptHandler(sender);
}
void QVClickableProtocol::executeClickScriptHandler(CCObject* sender)
{
    // The script's answer is dropped, so it cannot refuse a click.
    LuaHandlerCall::call(m_script.get(), {senderArg(sender)});
}

void QVControlableProtocol::setOnControlScriptHandler(int handler)
{
    removeOnControlScriptHandler();
    m_script.set(handler);
}
void QVControlableProtocol::removeOnControlScriptHandler() { m_script.reset(); }
// Target and function are replaced together, since a function called on another target's object
// would be undefined behaviour.
void QVControlableProtocol::setOnControlListener(CCObject* target, SEL_ControlHandler function)
{
    m_target = target;
    m_function = function;
}
// Both numbers reach the listener or the script unchanged and in this order; no range is enforced
// here.
void QVControlableProtocol::executeControlHandler(CCObject* sender, float first, float second)
{
    if (m_target && m_function) (m_target->*m_function)(sender, first, second);
    else if (m_script.isSet()) executeControlScriptHandler(sender, first, second);
}
void QVControlableProtocol::executeControlScriptHandler(CCObject* sender, float first, float second)
{
    LuaHandlerCall::call(m_script.get(), {senderArg(sender), first, second});
}

void QVTouchLifeProtocol::setOnTouchLifeScriptHandler(int handler)
{
    removeOnTouchLifeScriptHandler();
    m_script.set(handler);
}
void QVTouchLifeProtocol::removeOnTouchLifeScriptHandler() { m_script.reset(); }
void QVTouchLifeProtocol::setOnTouchLifeListener(CCObject* target, SEL_TouchLifeHandler function)
{
    m_target = target;
    m_function = function;
}
// A native listener gets the event number and the touch object as they are, while the script path
// turns them into a name and coordinates. The range test sits in the script path only, so a
// listener receives whatever number the caller passes.
void QVTouchLifeProtocol::executeTouchLifeHandler(CCObject* sender, int event, CCTouch* touch)
{
    if (m_target && m_function) (m_target->*m_function)(sender, event, touch);
    else if (m_script.isSet()) executeTouchLifeScriptHandler(sender, event, touch);
}
void QVTouchLifeProtocol::executeTouchLifeScriptHandler(CCObject* sender, int event, CCTouch* touch)
{
    // The table is indexed by the event number, so its order has to follow the kTouchLife
    // constants; event 2 is reported as "ended".
    static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
    // An event outside the table or a null touch is dropped here, before either is used, and the
    // script hears nothing.
    if (event < kTouchLifeBegan || event > kTouchLifeCancelled || !touch) return;
    const CCDirector* director = CCDirector::sharedDirector();
    // Locations in the view count y downwards from the top; the script gets GL coordinates, where
    // y grows upwards.
    const CCPoint location = director->convertToGL(touch->getLocationInView());
    const CCPoint previous = director->convertToGL(touch->getPreviousLocationInView());
    // The current point comes before the previous one, so a script can work out the movement: from
    // a previous (10, 20) to a current (13, 18) the finger moved 3 right and 2 down.
    LuaHandlerCall::call(m_script.get(),
                         {senderArg(sender), kNames[event], location.x, location.y, previous.x, previous.y});
}

void QVValueChangeableProtocol::setOnValueChangedScriptHandler(int handler)
{
    removeOnValueChangedScriptHandler();
    m_script.set(handler);
}
void QVValueChangeableProtocol::removeOnValueChangedScriptHandler() { m_script.reset(); }
void QVValueChangeableProtocol::setOnValueChangedListener(CCObject* target, SEL_ValueChangedHandler function)
{
    m_target = target;
    m_function = function;
}
// No earlier value is kept for comparison, so a caller that reports the same value twice is heard
// twice.
void QVValueChangeableProtocol::executeValueChangedHandler(CCObject* sender, int value)
{
    if (m_target && m_function) (m_target->*m_function)(sender, value);
    else if (m_script.isSet()) executeValueChangedScriptHandler(sender, value);
}
void QVValueChangeableProtocol::executeValueChangedScriptHandler(CCObject* sender, int value)
{
    LuaHandlerCall::call(m_script.get(), {senderArg(sender), value});
}

void QVProgressEndedProtocol::setOnProgressEndedScriptHandler(int handler)
{
    removeOnProgressEndedScriptHandler();
    // The slot is already 0 here, so set only stores the new number and releases nothing a second
    // time.
    m_script.set(handler);
}
void QVProgressEndedProtocol::removeOnProgressEndedScriptHandler() { m_script.reset(); }
void QVProgressEndedProtocol::setOnProgressEndedListener(CCObject* target, SEL_ProgressEndedHandler function)
{
    m_target = target;
    m_function = function;
}
// Nothing records that the end was reported, so a further call reaches the handler again;
// reporting it once is up to the caller.
void QVProgressEndedProtocol::executeProgressEndedHandler(CCObject* sender)
{
    if (m_target && m_function) (m_target->*m_function)(sender);
    else if (m_script.isSet()) executeProgressEndedScriptHandler(sender);
}
void QVProgressEndedProtocol::executeProgressEndedScriptHandler(CCObject* sender)
{
    LuaHandlerCall::call(m_script.get(), {senderArg(sender)});
}

void QVScrollableProtocol::setOnScrollingScriptHandler(int handler)
{
    removeOnScrollingScriptHandler();
    m_script.set(handler);
}
void QVScrollableProtocol::removeOnScrollingScriptHandler() { m_script.reset(); }
void QVScrollableProtocol::setOnScrollingListener(CCObject* target, SEL_ScrollingHandler function)
{
    m_target = target;
    m_function = function;
}
// The event carries no offset, so a handler that needs the position has to ask the sender for it.
void QVScrollableProtocol::executeScrollingHandler(CCObject* sender)
{
    if (m_target && m_function) (m_target->*m_function)(sender);
    else if (m_script.isSet()) executeScrollingScriptHandler(sender);
}
void QVScrollableProtocol::executeScrollingScriptHandler(CCObject* sender)
{
    LuaHandlerCall::call(m_script.get(), {senderArg(sender)});
}

void QVPageChangeableProtocol::setOnPageChangedScriptHandler(int handler)
{
    removeOnPageChangedScriptHandler();
    m_script.set(handler);
}
void QVPageChangeableProtocol::removeOnPageChangedScriptHandler() { m_script.reset(); }
void QVPageChangeableProtocol::setOnPageChangedListener(CCObject* target, SEL_PageChangedHandler function)
{
    m_target = target;
    m_function = function;
}
void QVPageChangeableProtocol::changePage(CCObject* sender, unsigned int page)
{
    if (page == m_currentPage) return;
    m_currentPage = page;
    executePageChangedHandler(sender, page);
}
void QVPageChangeableProtocol::executePageChangedHandler(CCObject* sender, unsigned int page)
{
    if (m_target && m_function) (m_target->*m_function)(sender, page);
    else if (m_script.isSet()) executePageChangedScriptHandler(sender, page);
}
void QVPageChangeableProtocol::executePageChangedScriptHandler(CCObject* sender, unsigned int page)
{
    LuaHandlerCall::call(m_script.get(), {senderArg(sender), page});
}

void QVDataSourceAdapterProtocol::setDataSourceAdapter(CCObject* target, SEL_DataSourceAdapterHandler function)
{
    m_target = target;
    m_function = function;
}
void QVDataSourceAdapterProtocol::setDataSourceAdapterScriptHandler(int handler)
{
    removeDataSourceAdapterScriptHandler();
    m_script.set(handler);
}
void QVDataSourceAdapterProtocol::removeDataSourceAdapterScriptHandler() { m_script.reset(); }
CCObject* QVDataSourceAdapterProtocol::executeDataSourceAdapterHandler(CCObject* reusableCell, unsigned int index)
{
    if (m_target && m_function) return (m_target->*m_function)(reusableCell, index);
    if (m_script.isSet()) return executeDataSourceAdapterScriptHandler(reusableCell, index);
    return nullptr;
}
CCObject* QVDataSourceAdapterProtocol::executeDataSourceAdapterScriptHandler(CCObject* reusableCell,
                                                                             unsigned int index)
{
    // An index past the last cell (all bits set) reaches the script as -1.
    const LuaArg scriptIndex = index == UINT_MAX ? LuaArg(-1) : LuaArg(index);
    return LuaHandlerCall::callForObject<CCObject>(m_script.get(), "CCObject", {senderArg(reusableCell), scriptIndex});
}

void QVTextRichClickableProtocol::setOnTextRichClickScriptHandler(int handler)
{
    removeOnTextRichClickScriptHandler();
    m_script.set(handler);
}
void QVTextRichClickableProtocol::removeOnTextRichClickScriptHandler() { m_script.reset(); }
void QVTextRichClickableProtocol::setOnTextRichClickListener(CCObject* target, SEL_TextRichClickHandler function)
{
    m_target = target;
    m_function = function;
}
// The text may be null: QVTextRich passes null for a tap beside the runs or on a run without link
// text, so a native listener has to test it before reading.
void QVTextRichClickableProtocol::executeTextRichClickHandler(CCObject* sender, const char* text)
{
    if (m_target && m_function) (m_target->*m_function)(sender, text);
    else if (m_script.isSet()) executeTextRichScriptHandler(sender, text);
}
void QVTextRichClickableProtocol::executeTextRichScriptHandler(CCObject* sender, const char* text)
{
    // The text is handed over without a test, null included, so a script can tell a tap without a
    // link from one with a link.
    LuaHandlerCall::call(m_script.get(), {senderArg(sender), text});
}

}  // namespace widget
}  // namespace qvframework

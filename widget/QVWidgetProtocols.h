#ifndef QV_WIDGET_QVWIDGETPROTOCOLS_H
#define QV_WIDGET_QVWIDGETPROTOCOLS_H

#include "CCObject.h"
#include "CCScriptHandler.h"

class CCTouch;

namespace qvframework {
namespace widget {

// The event protocols a widget mixes in next to QVWidget (the long-click and check protocols have their own headers).
// Each holds one native listener (a target, not retained, and a member function) and one script handler. Its
// execute...Handler operation, called by the widget when the event happens, calls the listener when one is set and
// otherwise the script handler, never both; with neither it does nothing. Storing a script handler releases the
// previous one, and destroying the protocol releases the one it holds.

typedef void (CCObject::*SEL_ClickHandler)(CCObject* sender);
typedef void (CCObject::*SEL_ControlHandler)(CCObject* sender, float first, float second);
typedef void (CCObject::*SEL_TouchLifeHandler)(CCObject* sender, int event, CCTouch* touch);
typedef void (CCObject::*SEL_ValueChangedHandler)(CCObject* sender, int value);
typedef void (CCObject::*SEL_ProgressEndedHandler)(CCObject* sender);
typedef void (CCObject::*SEL_ScrollingHandler)(CCObject* sender);
typedef void (CCObject::*SEL_PageChangedHandler)(CCObject* sender, unsigned int page);
typedef CCObject* (CCObject::*SEL_DataSourceAdapterHandler)(CCObject* reusableCell, unsigned int index);
typedef void (CCObject::*SEL_TextRichClickHandler)(CCObject* sender, const char* text);
#define widget_click_selector(_SELECTOR) static_cast<qvframework::widget::SEL_ClickHandler>(&_SELECTOR)
#define widget_textrichclick_selector(_SELECTOR) static_cast<qvframework::widget::SEL_TextRichClickHandler>(&_SELECTOR)

// Script handler: (sender).
class QVClickableProtocol {
public:
    virtual ~QVClickableProtocol() {}
    virtual void setOnClickScriptHandler(int handler);
    virtual void removeOnClickScriptHandler();
    void setOnClickListener(CCObject* target, SEL_ClickHandler function);
    void executeClickHandler(CCObject* sender);
    void executeClickScriptHandler(CCObject* sender);

private:
    CCObject* m_target = nullptr;
    SEL_ClickHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// Script handler: (sender, first, second).
class QVControlableProtocol {
public:
    virtual ~QVControlableProtocol() {}
    virtual void setOnControlScriptHandler(int handler);
    virtual void removeOnControlScriptHandler();
    void setOnControlListener(CCObject* target, SEL_ControlHandler function);
    void executeControlHandler(CCObject* sender, float first, float second);
    void executeControlScriptHandler(CCObject* sender, float first, float second);

private:
    CCObject* m_target = nullptr;
    SEL_ControlHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// The life of a touch on the widget. The listener hears the event code; the script handler hears
// (sender, "began" | "moved" | "ended" | "cancelled", x, y, previous x, previous y) in GL points.
class QVTouchLifeProtocol {
public:
    enum { kTouchLifeBegan = 0, kTouchLifeMoved = 1, kTouchLifeEnded = 2, kTouchLifeCancelled = 3 };
    virtual ~QVTouchLifeProtocol() {}
    virtual void setOnTouchLifeScriptHandler(int handler);
    virtual void removeOnTouchLifeScriptHandler();
    void setOnTouchLifeListener(CCObject* target, SEL_TouchLifeHandler function);
    void executeTouchLifeHandler(CCObject* sender, int event, CCTouch* touch);
    void executeTouchLifeScriptHandler(CCObject* sender, int event, CCTouch* touch);

private:
    CCObject* m_target = nullptr;
    SEL_TouchLifeHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// Script handler: (sender, value).
class QVValueChangeableProtocol {
public:
    virtual ~QVValueChangeableProtocol() {}
    virtual void setOnValueChangedScriptHandler(int handler);
    virtual void removeOnValueChangedScriptHandler();
    void setOnValueChangedListener(CCObject* target, SEL_ValueChangedHandler function);
    void executeValueChangedHandler(CCObject* sender, int value);
    void executeValueChangedScriptHandler(CCObject* sender, int value);

private:
    CCObject* m_target = nullptr;
    SEL_ValueChangedHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// Script handler: (sender).
class QVProgressEndedProtocol {
public:
    virtual ~QVProgressEndedProtocol() {}
    virtual void setOnProgressEndedScriptHandler(int handler);
    virtual void removeOnProgressEndedScriptHandler();
    void setOnProgressEndedListener(CCObject* target, SEL_ProgressEndedHandler function);
    void executeProgressEndedHandler(CCObject* sender);
    void executeProgressEndedScriptHandler(CCObject* sender);

private:
    CCObject* m_target = nullptr;
    SEL_ProgressEndedHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// Script handler: (sender).
class QVScrollableProtocol {
public:
    virtual ~QVScrollableProtocol() {}
    virtual void setOnScrollingScriptHandler(int handler);
    virtual void removeOnScrollingScriptHandler();
    void setOnScrollingListener(CCObject* target, SEL_ScrollingHandler function);
    void executeScrollingHandler(CCObject* sender);
    void executeScrollingScriptHandler(CCObject* sender);

private:
    CCObject* m_target = nullptr;
    SEL_ScrollingHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// Script handler: (sender, page). The current page is the one last reported, kept by the page views.
class QVPageChangeableProtocol {
public:
    virtual ~QVPageChangeableProtocol() {}
    virtual void setOnPageChangedScriptHandler(int handler);
    virtual void removeOnPageChangedScriptHandler();
    void setOnPageChangedListener(CCObject* target, SEL_PageChangedHandler function);
    void executePageChangedHandler(CCObject* sender, unsigned int page);
    void executePageChangedScriptHandler(CCObject* sender, unsigned int page);

protected:
    // Reports the page when it differs from the one last reported, and remembers it.
    void changePage(CCObject* sender, unsigned int page);

    unsigned int m_currentPage = 0;

private:
    CCObject* m_target = nullptr;
    SEL_PageChangedHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// The cell for an index: the adapter gets the reusable cell (or null) and the index and answers the cell to show;
// a script adapter answers it as its one result, and anything but an object counts as no cell.
class QVDataSourceAdapterProtocol {
public:
    virtual ~QVDataSourceAdapterProtocol() {}
    virtual void setDataSourceAdapter(CCObject* target, SEL_DataSourceAdapterHandler function);
    virtual void setDataSourceAdapterScriptHandler(int handler);
    virtual void removeDataSourceAdapterScriptHandler();
    CCObject* executeDataSourceAdapterHandler(CCObject* reusableCell, unsigned int index);
    CCObject* executeDataSourceAdapterScriptHandler(CCObject* reusableCell, unsigned int index);

private:
    CCObject* m_target = nullptr;
    SEL_DataSourceAdapterHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// Script handler: (sender, link text or nil).
class QVTextRichClickableProtocol {
public:
    virtual ~QVTextRichClickableProtocol() {}
    virtual void setOnTextRichClickScriptHandler(int handler);
    virtual void removeOnTextRichClickScriptHandler();
    void setOnTextRichClickListener(CCObject* target, SEL_TextRichClickHandler function);
    void executeTextRichClickHandler(CCObject* sender, const char* text);
    void executeTextRichScriptHandler(CCObject* sender, const char* text);

private:
    CCObject* m_target = nullptr;
    SEL_TextRichClickHandler m_function = nullptr;
    CCScriptHandler m_script;
};

// The marker layouts carry.
class QVLayoutableProtocol {
public:
    virtual ~QVLayoutableProtocol() {}
};

}  // namespace widget
}  // namespace qvframework

#endif

#ifndef QV_WIDGET_QVWIDGET_H
#define QV_WIDGET_QVWIDGET_H

#include <string>

#include "CCGeometry.h"
#include "CCObject.h"
#include "CCScriptHandler.h"

class CCNode;
class CCNodeRGBA;
class CCTouch;

namespace qvframework {
namespace widget {

class QVWidgetWindow;

// A widget's answer to a touch that begins on it. Containers treat any non-zero answer as a capture; only a scroll
// view tells the two apart: it takes a transient touch over once the finger travels, never a sustained one.
enum QVWidgetTouchModel {
    eWidgetTouchNone = 0,
    eWidgetTouchTransient = 1,
    eWidgetTouchSustained = 2,
};

// True when the touch, in the node's parent's space, lies inside the node's bounding box (the click rule).
bool isTouchInside(CCNode* node, CCTouch* touch);

// The first widget below root, depth first in child order, whose identifier is id; a child that is not a widget hides
// its subtree. Null when none matches.
CCObject* findWidgetIn(CCNode* root, const char* id);

// The start of a colour-node widget's init: the colour node's own init (not the widget's override), colour and
// opacity cascading on, anchored at its centre, the default widget size.
bool initWidgetNode(CCNodeRGBA* node);

// Geometry every widget and container starts from.
inline const CCPoint kQVWidgetDefaultAnchor(0.5f, 0.5f);
inline const CCSize kQVWidgetDefaultSize(100, 100);
inline const CCPoint kQVContainerDefaultAnchor(0.5f, 0.5f);
inline const CCSize kQVContainerDefaultSize(300, 300);

// The widget's own reaction to a touch; `duration` is seconds since the touch began, as the window counts it.
class QVWidgetTouchProtocol {
public:
    virtual ~QVWidgetTouchProtocol() {}
    virtual QVWidgetTouchModel onTouchBegan(CCTouch* touch) = 0;
    virtual void onTouchMoved(CCTouch* touch, float duration) = 0;
    virtual void onTouchEnded(CCTouch* touch, float duration) = 0;
    virtual void onTouchCancelled(CCTouch* touch, float duration) = 0;
};

// Native touch listeners: a target (not retained) and one of its member functions. A moved, ended or cancelled
// listener answering false suppresses the widget's own reaction.
typedef QVWidgetTouchModel (CCObject::*SEL_WidgetTouchBegan)(CCObject* sender, CCTouch* touch);
typedef bool (CCObject::*SEL_WidgetTouchEvent)(CCObject* sender, CCTouch* touch, float duration);
#define widget_touchbegan_selector(_SELECTOR) static_cast<qvframework::widget::SEL_WidgetTouchBegan>(&_SELECTOR)
#define widget_touchevent_selector(_SELECTOR) static_cast<qvframework::widget::SEL_WidgetTouchEvent>(&_SELECTOR)

// The touch contract shared by every widget. A concrete widget derives from a node kind first and from QVWidget
// second (QVWidgetNode does both), so the node it is carries the widget: that node is the sender of every event.
//
// Containers (the widget window, layouts) drive a widget only through the execute...Handler operations. Each runs the
// user's code first, a native listener when one is set and otherwise the script handler (never both), and then,
// unless the user's answer refused it, the widget's own onTouch... reaction. Every dispatch keeps the widget alive
// until it returns, so a handler may remove the widget from its parent.
//
// Touch accessors: a widget's isTouchEnabled/setTouchEnabled are the node's touch-delegate accessors of the same
// names, overridden once in QVWidgetNode. For a widget they mean "containers may offer it touches"; a widget never
// registers with the touch dispatcher itself, only windows and layers do.
class QVWidget : public QVWidgetTouchProtocol {
public:
    ~QVWidget() override;

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;

    virtual bool isEnabled();
    virtual void setEnabled(bool enabled);
    virtual bool isTouchEnabled();
    virtual void setTouchEnabled(bool enabled);

    // Cancels the touch on this widget and on every widget above it in the node tree.
    virtual void interruptTouchCascade(CCTouch* touch, float duration);
    // Runs the cancelled dispatch once per touch; containers deliver nothing more of the touch to the widget.
    virtual void interruptTouch(CCTouch* touch, float duration);
    virtual bool isTouchInterrupted();

    // A null target disables the listener.
    virtual void setOnTouchBeganListener(CCObject* target, SEL_WidgetTouchBegan function);
    virtual void setOnTouchMovedListener(CCObject* target, SEL_WidgetTouchEvent function);
    virtual void setOnTouchEndedListener(CCObject* target, SEL_WidgetTouchEvent function);
    virtual void setOnTouchCancelledListener(CCObject* target, SEL_WidgetTouchEvent function);

    virtual QVWidgetTouchModel executeTouchBeganHandler(CCTouch* touch);
    virtual void executeTouchMovedHandler(CCTouch* touch, float duration);
    virtual void executeTouchEndedHandler(CCTouch* touch, float duration);
    virtual void executeTouchCancelledHandler(CCTouch* touch, float duration);

    // The nearest enclosing widget window, or null when the widget is in none.
    QVWidgetWindow* window();
    // Hands the rest of the touch to the nearest enclosing widget window (after a long click); no window, no effect.
    virtual void setLongClickTouchHandlerWidget(CCObject* node, int touchId);

    // Script handlers: a began handler answers a touch model (a number), the others a boolean. Storing one releases
    // the previous handler.
    virtual void setOnTouchBeganScriptHandler(int handler);
    virtual void setOnTouchMovedScriptHandler(int handler);
    virtual void setOnTouchEndedScriptHandler(int handler);
    virtual void setOnTouchCancelledScriptHandler(int handler);
    virtual void removeOnTouchBeganScriptHandler();
    virtual void removeOnTouchMovedScriptHandler();
    virtual void removeOnTouchEndedScriptHandler();
    virtual void removeOnTouchCancelledScriptHandler();

    void setThisObject(CCNode* node) { m_thisObject = node; }
    CCNode* getThisObject() const { return m_thisObject; }
    int getUserTag() const { return m_userTag; }
    void setUserTag(int tag) { m_userTag = tag; }
    const char* getId() const { return m_id.c_str(); }
    void setId(const char* id) { m_id = id ? id : ""; }
    const char* getDescription() const { return m_description.c_str(); }
    void setDescription(const char* description) { m_description = description ? description : ""; }

protected:
    QVWidget() = default;

private:
    template <class Selector>
    struct Slot {
        CCObject* target = nullptr;
        Selector function = nullptr;
        CCScriptHandler script;
    };
    // The user's answer to a moved, ended or cancelled touch: false suppresses the widget's own reaction.
    bool userAllows(Slot<SEL_WidgetTouchEvent>& slot, CCTouch* touch, float duration);
    // Long-click tracking ends with the touch, whatever the user answered.
    void endLongClickTracking();

    std::string m_id;
    std::string m_description;
    int m_userTag = -1;
    bool m_enabled = true;
    bool m_touchEnabled = true;
    bool m_touchInterrupted = false;
    CCNode* m_thisObject = nullptr;
    Slot<SEL_WidgetTouchBegan> m_began;
    Slot<SEL_WidgetTouchEvent> m_moved;
    Slot<SEL_WidgetTouchEvent> m_ended;
    Slot<SEL_WidgetTouchEvent> m_cancelled;
};

}  // namespace widget
}  // namespace qvframework

#endif

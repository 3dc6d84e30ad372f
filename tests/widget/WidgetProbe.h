/*
 * Lets a test observe how a clickable widget treats a touch. WidgetProbe overrides the four touch
 * methods, notes the call and passes it on to QVClickableWidget, while WidgetLog is the target for
 * the widget's listeners. Both write to the same list, so reactions and listener events stand in
 * the order they happened and joined() gives one string to compare.
 */
#ifndef QV_TEST_WIDGETPROBE_H
#define QV_TEST_WIDGETPROBE_H

#include <string>
#include <vector>

#include "CCNodeRGBA.h"
#include "CCTouch.h"
#include "widget/QVClickableWidget.h"

// A clickable, long-clickable widget that writes its own touch reactions, and the events its listeners hear, into a
// shared log as "<name>.<event>".
class WidgetLog : public CCObject {
public:
    std::vector<std::string> lines;
    // This and the two answers below are what the listener methods return, so a test sets them
    // before sending touches.
    bool longClickAnswer = false;
    qvframework::widget::QVWidgetTouchModel beganAnswer = qvframework::widget::eWidgetTouchNone;
    bool endedAnswer = true;

    void add(const std::string& line) { lines.push_back(line); }
    std::string joined() const
    {
        std::string out;
        for (const std::string& line : lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    static std::string nameOf(CCObject* object)
    {
        // A null sender or one that is not a QVWidget is logged as "?" instead of failing the
        // cast.
        auto* widget = dynamic_cast<qvframework::widget::QVWidget*>(object);
        return widget ? widget->getDescription() : std::string("?");
    }
    void onClick(CCObject* sender) { add(nameOf(sender) + ".click"); }
    bool onLongClick(CCObject* sender, CCTouch* touch)
    {
        // A long click that comes without a touch gets a name of its own, so a comparison notices
        // it.
        add(nameOf(sender) + (touch ? ".longclick" : ".longclick-without-touch"));
        return longClickAnswer;
    }
    qvframework::widget::QVWidgetTouchModel onBegan(CCObject* sender, CCTouch*)
    {
        add(nameOf(sender) + ".beganListener");
        return beganAnswer;
    }
    bool onEnded(CCObject* sender, CCTouch*, float)
    {
        add(nameOf(sender) + ".endedListener");
        return endedAnswer;
    }
    void afterMoved(CCObject* widget, CCTouch*, float duration)
    {
        add("afterMoved(" + nameOf(widget) + ")");
        lastAfterDuration = duration;
    }
    void afterEnded(CCObject* widget, CCTouch*, float duration)
    {
        add("afterEnded(" + nameOf(widget) + ")");
        lastAfterDuration = duration;
    }
    // Holds the latest duration alone: afterEnded overwrites what afterMoved stored.
    float lastAfterDuration = 0;
};

class WidgetProbe : public qvframework::widget::QVClickableWidget<CCNodeRGBA> {
public:
    // A 40 x 40 touch-enabled probe centred on (x, y), clicking into the log.
    static WidgetProbe* create(const char* name, WidgetLog* log, float x, float y)
    {
        WidgetProbe* probe = new WidgetProbe();
        probe->init();
        probe->autorelease();
        // The log is kept as a bare pointer and used unchecked in the touch methods, so it has to
        // outlive the probe's last touch. The probe itself is autoreleased and lives on once a
        // parent retains it.
        probe->m_log = log;
        probe->setDescription(name);
        // With the anchor in the middle, a probe at (100, 100) covers 80 to 120 on both axes.
        probe->setAnchorPoint(CCPoint(0.5f, 0.5f));
        probe->setContentSize(CCSize(40, 40));
        probe->setPosition(CCPoint(x, y));
        probe->setOnClickListener(log, widget_click_selector(WidgetLog::onClick));
        return probe;
    }

    qvframework::widget::QVWidgetTouchModel onTouchBegan(CCTouch* touch) override
    {
        // Noted before the base class runs, so this line precedes those of listeners called from
        // there.
        m_log->add(getDescription() + std::string(".began"));
        return QVClickableWidget::onTouchBegan(touch);
    }
    void onTouchMoved(CCTouch* touch, float duration) override
    {
        m_log->add(getDescription() + std::string(".moved"));
        QVClickableWidget::onTouchMoved(touch, duration);
    }
    void onTouchEnded(CCTouch* touch, float duration) override
    {
        m_log->add(getDescription() + std::string(".ended"));
        QVClickableWidget::onTouchEnded(touch, duration);
    }
    void onTouchCancelled(CCTouch* touch, float duration) override
    {
        m_log->add(getDescription() + std::string(".cancelled"));
        QVClickableWidget::onTouchCancelled(touch, duration);
    }

private:
    WidgetLog* m_log = nullptr;
};

#endif

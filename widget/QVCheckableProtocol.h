#ifndef QV_WIDGET_QVCHECKABLEPROTOCOL_H
#define QV_WIDGET_QVCHECKABLEPROTOCOL_H

#include "CCObject.h"
#include "CCScriptHandler.h"

class CCNode;

namespace qvframework {
namespace widget {

typedef void (CCObject::*SEL_CheckHandler)(CCObject* sender, bool checked);
#define widget_check_selector(_SELECTOR) static_cast<qvframework::widget::SEL_CheckHandler>(&_SELECTOR)

// A checked state with an optional exclusion group: siblings (children of one parent) with the same exclusion number
// form a group in which checking one unchecks the others. Exclusion -1 means no group. The script handler hears
// (sender, checked). This protocol's own setChecked only stores the flag; check boxes and toggles show it.
class QVCheckableProtocol {
public:
    virtual ~QVCheckableProtocol() {}
    virtual void setChecked(bool checked) { m_checked = checked; }
    virtual void setExclusion(int exclusion) { m_exclusion = exclusion; }
    virtual void executeCheckHandler(CCObject* sender, bool checked);
    virtual void setOnCheckScriptHandler(int handler);
    virtual void removeCheckScriptHandler();

    bool isChecked() const { return m_checked; }
    int getExclusion() const { return m_exclusion; }
    void setOnCheckListener(CCObject* target, SEL_CheckHandler function);
    void executeCheckScriptHandler(CCObject* sender, bool checked);
    // Unchecks, through their setChecked, the other checkable children of parent in this one's group, in child order.
    void setUnCheckedForOtherWidgetsByExclusion(CCNode* parent);

protected:
    bool m_checked = false;
    int m_exclusion = -1;

private:
    CCObject* m_target = nullptr;
    SEL_CheckHandler m_function = nullptr;
    CCScriptHandler m_script;
};

}  // namespace widget
}  // namespace qvframework

#endif

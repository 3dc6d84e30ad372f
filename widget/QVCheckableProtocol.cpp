/*
 * Delivers check changes to one receiver and unchecks the rest of an exclusion group. A native
 * listener with both target and function set takes the report, and the script handler hears it
 * only otherwise. The group walk goes through the virtual setChecked of the siblings, so each
 * widget updates its own look.
 */
#include "widget/QVCheckableProtocol.h"

#include <vector>

#include "CCArray.h"
#include "CCNode.h"
#include "bindings/LuaHandlerCall.h"
#include "widget/QVScriptArgs.h"

namespace qvframework {
namespace widget {

void QVCheckableProtocol::executeCheckHandler(CCObject* sender, bool checked)
{
    if (m_target && m_function) (m_target->*m_function)(sender, checked);
    else if (m_script.isSet()) executeCheckScriptHandler(sender, checked);
}

void QVCheckableProtocol::setOnCheckScriptHandler(int handler)
{
    removeCheckScriptHandler();
    m_script.set(handler);
}

void QVCheckableProtocol::removeCheckScriptHandler() { m_script.reset(); }

void QVCheckableProtocol::setOnCheckListener(CCObject* target, SEL_CheckHandler function)
{
    // The target is kept as a plain pointer without a retain, so it must outlive this object or be
    // replaced by null first.
    m_target = target;
    m_function = function;
}

void QVCheckableProtocol::executeCheckScriptHandler(CCObject* sender, bool checked)
{
    LuaHandlerCall::call(m_script.get(), {senderArg(sender), checked});
}

void QVCheckableProtocol::setUnCheckedForOtherWidgetsByExclusion(CCNode* parent)
{
    if (!parent || m_exclusion == -1 || !parent->getChildren()) return;
    // A copy held for the walk: a check handler may add or remove siblings.
    std::vector<CCObject*> children = parent->getChildren()->data();
    for (CCObject* child : children) child->retain();
    for (CCObject* child : children) {
        // The cast yields null for children that are not checkable, and those are skipped.
        QVCheckableProtocol* other = dynamic_cast<QVCheckableProtocol*>(child);
        if (other && other != this && other->m_exclusion == m_exclusion) other->setChecked(false);
    }
    for (CCObject* child : children) child->release();
}

}  // namespace widget
}  // namespace qvframework

#include "CCActionManager.h"

#include <algorithm>

#include "CCAction.h"
#include "CCNode.h"

CCActionManager::~CCActionManager() { removeAllActions(); }

CCActionManager::Element* CCActionManager::findElement(const CCObject* target) const
{
    auto it = m_elements.find(target);
    return it == m_elements.end() ? nullptr : it->second;
}

CCActionManager::Element* CCActionManager::elementFor(CCObject* target)
{
    if (Element* element = findElement(target)) return element;
    Element* element = new Element();
    element->target = target;
    target->retain();
    m_elements[target] = element;
    m_order.push_back(element);
    return element;
}

void CCActionManager::addAction(CCAction* action, CCNode* target, bool paused)
{
    if (!action || !target) {
        CCLog("CCActionManager: the action or its target is null");
        return;
    }
    // A running action has a target until its stop; starting it again would take it from the node it runs on.
    if (action->getTarget()) {
        CCLog("CCActionManager: the action is already running");
        return;
    }
    Element* element = findElement(target);
    if (!element) {
        element = elementFor(target);
        element->paused = paused;
    }
    action->retain();
    element->entries.push_back(Entry{action, false, !m_bUpdating});
    if (m_bUpdating) m_bHasUnarmed = true;
    action->startWithTarget(target);
}

void CCActionManager::removeEntry(Element* element, size_t index)
{
    Entry& entry = element->entries[index];
    if (entry.removed) return;
    entry.removed = true;
    m_bNeedsPurge = true;
    // The action may be the one whose step is running, and its stop may remove other actions: the reference goes only
    // when the purge runs, after the stop has returned.
    CCAction* action = entry.action;
    ++m_nPurgeLocks;
    action->stop();
    --m_nPurgeLocks;
    if (m_nPurgeLocks == 0) purge();
}

void CCActionManager::removeAllActions()
{
    ++m_nPurgeLocks;
    for (size_t i = 0; i < m_order.size(); ++i) removeAllActionsFromTarget(m_order[i]->target);
    --m_nPurgeLocks;
    if (m_nPurgeLocks == 0) purge();
}

void CCActionManager::removeAllActionsFromTarget(CCObject* target)
{
    Element* element = findElement(target);
    if (!element) return;
    // stop() may add actions to this very target; those stay.
    size_t count = element->entries.size();
    ++m_nPurgeLocks;
    for (size_t i = 0; i < count; ++i) removeEntry(element, i);
    --m_nPurgeLocks;
    if (m_nPurgeLocks == 0) purge();
}

void CCActionManager::removeAction(CCAction* action)
{
    if (!action) return;
    CCObject* target = action->getOriginalTarget();
    Element* element = findElement(target);
    if (!element) return;
    for (size_t i = 0; i < element->entries.size(); ++i) {
        if (element->entries[i].action == action && !element->entries[i].removed) {
            removeEntry(element, i);
            return;
        }
    }
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* target)
{
    Element* element = findElement(target);
    if (!element) return;
    for (size_t i = 0; i < element->entries.size(); ++i) {
        const Entry& entry = element->entries[i];
        if (!entry.removed && entry.action->getTag() == static_cast<int>(tag)) {
            removeEntry(element, i);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* target) const
{
    Element* element = findElement(target);
    if (!element) return nullptr;
    for (const Entry& entry : element->entries) {
        if (!entry.removed && entry.action->getTag() == static_cast<int>(tag)) return entry.action;
    }
    return nullptr;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* target) const
{
    Element* element = findElement(target);
    if (!element) return 0;
    return static_cast<unsigned int>(std::count_if(element->entries.begin(), element->entries.end(),
                                                   [](const Entry& e) { return !e.removed; }));
}

void CCActionManager::pauseTarget(CCObject* target)
{
    if (Element* element = findElement(target)) element->paused = true;
}

void CCActionManager::resumeTarget(CCObject* target)
{
    if (Element* element = findElement(target)) element->paused = false;
}

bool CCActionManager::isTargetPaused(CCObject* target) const
{
    Element* element = findElement(target);
    return element && element->paused;
}

void CCActionManager::update(float dt)
{
    if (m_bUpdating) return;
    // Removing the last action of the last target inside a step could release this manager's last owner.
    retain();
    m_bUpdating = true;
    ++m_nPurgeLocks;
    // Targets and actions added during the walk are appended; the counts and the armed flag keep them for next time.
    for (size_t t = 0; t < m_order.size(); ++t) {
        Element* element = m_order[t];
        for (size_t i = 0; i < element->entries.size(); ++i) {
            if (element->paused) break;
            Entry entry = element->entries[i];
            if (entry.removed || !entry.armed) continue;
            entry.action->step(dt);
            // The step may have grown the vector: read the entry again.
            if (element->entries[i].removed) continue;
            if (entry.action->isDone()) removeEntry(element, i);
        }
    }
    m_bUpdating = false;
    --m_nPurgeLocks;
    if (m_bHasUnarmed) {
        for (Element* element : m_order) {
            for (Entry& entry : element->entries) entry.armed = true;
        }
        m_bHasUnarmed = false;
    }
    purge();
    release();
}

void CCActionManager::purge()
{
    if (!m_bNeedsPurge) return;
    m_bNeedsPurge = false;
    std::vector<CCObject*> released;
    for (Element* element : m_order) {
        auto& entries = element->entries;
        for (const Entry& entry : entries) {
            if (entry.removed) released.push_back(entry.action);
        }
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
                      entries.end());
    }
    auto keep = std::stable_partition(m_order.begin(), m_order.end(),
                                      [](const Element* e) { return !e->entries.empty(); });
    for (auto it = keep; it != m_order.end(); ++it) {
        m_elements.erase((*it)->target);
        released.push_back((*it)->target);
        delete *it;
    }
    m_order.erase(keep, m_order.end());
    // Last: releasing an action or a target may run destructors that call back into this manager.
    for (CCObject* object : released) object->release();
}

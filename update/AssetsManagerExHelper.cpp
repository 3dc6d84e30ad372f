/*
 * Carries messages from any thread to the manager on the render thread, one per frame and in
 * posting order. post() appends under the mutex, and update() takes the front message out before
 * handing it over.
 */
#include "update/AssetsManagerExHelper.h"

#include "CCDirector.h"
#include "CCScheduler.h"

AssetsManagerEx::Helper::Helper(AssetsManagerEx* owner) : m_owner(owner) {
    start();
}

AssetsManagerEx::Helper::~Helper() {
    stop();
}

void AssetsManagerEx::Helper::post(UpdateMessage message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(std::move(message));
}

void AssetsManagerEx::Helper::clear() {
    // Declared before the lock, so it is destroyed after it: the dropped messages are freed with
    // the mutex already released.
    std::list<UpdateMessage> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_messages);
}

bool AssetsManagerEx::Helper::hasMessages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_messages.empty();
}

void AssetsManagerEx::Helper::start() {
    if (m_pumping) return;
    CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
    m_pumping = true;
}

void AssetsManagerEx::Helper::stop() {
    if (!m_pumping) return;
    CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
    m_pumping = false;
}

void AssetsManagerEx::Helper::update(float) {
    std::list<UpdateMessage> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) return;
        // Moves the front node into a local list, so the message outlives this object if the
        // handler destroys it.
        taken.splice(taken.end(), m_messages, m_messages.begin());
    }
    // The handler may destroy the manager and this pump with it: nothing of this object is touched afterwards.
    m_owner->handleMessage(taken.front());
}

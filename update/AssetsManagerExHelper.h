#ifndef QV_UPDATE_ASSETSMANAGEREXHELPER_H
#define QV_UPDATE_ASSETSMANAGEREXHELPER_H

#include <list>
#include <mutex>

#include "CCObject.h"
#include "update/AssetsManagerEx.h"
#include "update/UpdateMessage.h"

// The manager's message pump. Any thread may post; the render thread's scheduler calls update() every frame, which
// hands at most one message to the manager. The mutex is held only for one append or one removal, never while a
// message is handled, so a handler may post, stop the pump or destroy the manager.
class AssetsManagerEx::Helper : public CCObject {
public:
    // Starts pumping at once (per-frame update, priority 0, not paused).
    explicit Helper(AssetsManagerEx* owner);
    ~Helper() override;

    void post(UpdateMessage message);
    void clear();
    bool hasMessages();

    void start();
    void stop();
    bool isPumping() const { return m_pumping; }

    void update(float dt) override;

private:
    AssetsManagerEx* m_owner;
    std::mutex m_mutex;
    std::list<UpdateMessage> m_messages;
    bool m_pumping = false;
};

#endif

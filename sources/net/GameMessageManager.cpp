/*
 * Passes messages, within the caller's call, to the native hooks or to one script function, and
 * recycles them through a small pool. borrowGameMessage lends a message together with the bus's
 * reference, and returnGameMessage takes it back. Three marks on the message keep this straight:
 * m_idle (already given back), m_busHeld (the bus's reference exists) and m_scriptRefs (references
 * deliver took for the scripts). The static senders hold a reference of their own across the call,
 * because a handler may give the message back before it returns.
 */
#include "sources/net/GameMessageManager.h"

#include "CCArray.h"
#include "CCBAnimationManager.h"
#include "CCDirector.h"
#include "CCLuaValue.h"
#include "CCScriptSupport.h"
#include "CCString.h"
#include "CCTouchDispatcher.h"
#include "CCTouchHandler.h"
#include "bindings/LuaHandlerCall.h"
#include "ccb/CCBHelper.h"
#include "sources/net/GameMessage.h"
#include "sources/net/GameMessageHandler.h"

namespace {

GameMessageManager* s_instance = nullptr;

// Priorities at or beyond this belong to shifted handlers.
const int kShiftThreshold = -500;
const int kSceneFileRequestStep = 25;

}  // namespace

GameMessageManager::GameMessageManager() { m_pool.reserve(kPoolLimit); }

GameMessageManager::~GameMessageManager()
{
    for (GameMessage* message : m_pool) {
        message->m_busHeld = false;
        message->release();
    }
    m_pool.clear();
    unregisterGameMessageHandler();
}

GameMessageManager* GameMessageManager::getInstance()
{
    if (!s_instance) {
        s_instance = new GameMessageManager();
        s_instance->init();
    }
    return s_instance;
}

void GameMessageManager::destroyInstance()
{
    if (!s_instance) return;
    GameMessageManager* instance = s_instance;
    // Cleared before the release, so that a getInstance call made while the old bus is being
    // destroyed makes a new bus instead of returning the dying one.
    s_instance = nullptr;
    instance->release();
}

void GameMessageManager::registerGameMessageHandler(int handler)
{
    unregisterGameMessageHandler();
    m_handler.set(handler);
}

void GameMessageManager::unregisterGameMessageHandler() { m_handler.reset(); }

GameMessage* GameMessageManager::borrowGameMessage(int msgId, CCNode* node)
{
    GameMessage* message;
    if (!m_pool.empty()) {
        message = m_pool.front();
        m_pool.erase(m_pool.begin());
    } else {
        message = new GameMessage();  // the bus's reference
        message->init();
        message->m_busHeld = true;
        // The count only grows. With five pool messages out on loan, a sixth borrow finds the
        // vector empty and makes a temp message.
        if (m_pooledCount < kPoolLimit) ++m_pooledCount;
        else message->setTemp(true);
    }
    message->m_idle = false;
    // Runs before the id and node are stored, so that it cannot wipe them.
    message->reset();
    message->setMsgId(msgId);
    message->setNode(node);
    return message;
}

void GameMessageManager::returnGameMessage(GameMessage* message)
{
    if (!message || message->m_idle) return;
    // The scripts' references go with the message: whoever gives it back speaks for them.
    for (; message->m_scriptRefs > 0; --message->m_scriptRefs) message->release();
    if (message->isTemp()) {
        if (!message->m_busHeld) return;
        message->m_idle = true;
        message->m_busHeld = false;
        // Released with the frame, so a second give-back in the same frame still finds the message idle.
        message->autorelease();
        return;
    }
    if (!message->m_busHeld) {
        message->retain();
        message->m_busHeld = true;
    }
    message->m_idle = true;
    message->reset();
    m_pool.push_back(message);
}

GameMessage* GameMessageManager::borrowMessage(int msgId, CCNode* node)
{
    return getInstance()->borrowGameMessage(msgId, node);
}

void GameMessageManager::returnMessage(GameMessage* message) { getInstance()->returnGameMessage(message); }

bool GameMessageManager::deliver(GameMessage* message, bool& delivered)
{
    delivered = false;
    if (!message || message->getMsgId() <= 0) return false;
    // With no handler the message still counts as sent, but delivered stays false, which tells
    // sendMessageToLua to give the message back itself.
    if (!CCScriptEngineManager::sharedManager()->getScriptEngine() || !m_handler.isSet()) return true;
    // Retained and counted before the call, since the handler may give the message back during it.
    // returnGameMessage releases as many references as are counted: a message delivered twice has
    // two, and one return drops both.
    message->retain();
    ++message->m_scriptRefs;
    delivered = true;
    const LuaArg self = LuaArg::object(message, "GameMessage");
    if (const CCLuaValue* value = message->getLuaValue()) LuaHandlerCall::call(m_handler.get(), {self, LuaArg::value(*value)});
    else LuaHandlerCall::call(m_handler.get(), {self});
    return true;
}

bool GameMessageManager::sendToLua(GameMessage* message)
{
    bool delivered;
    return deliver(message, delivered);
}

bool GameMessageManager::sendMessageToLua(GameMessage* message)
{
    if (!message) return false;
    message->retain();  // the handler may give a temp message back during the call
    bool delivered;
    const bool sent = getInstance()->deliver(message, delivered);
    if (sent && !delivered && message->isAutoReturn()) getInstance()->returnGameMessage(message);
    message->release();
    return sent;
}

bool GameMessageManager::sendMessageToLua(int msgId, CCNode* node)
{
    // Checked before borrowing: deliver would refuse the id, and a refused message is not given
    // back to the pool.
    if (msgId <= 0) return false;
    return sendMessageToLua(borrowMessage(msgId, node));
}

bool GameMessageManager::handleCCBGameMessage(GameMessage* message)
{
    if (message->getMsgId() % kSceneFileRequestStep != 0) return false;
    CCString* file = nullptr;
    CCString* className = nullptr;
    CCNodeLoader* loader = nullptr;
    if (!GameMessageHandler::handleCCBGameMessage(message, &file, &className, &loader)) return false;
    CCBAnimationManager* manager = nullptr;
    CCNode* root = CCBHelper::openCCB(file ? file->getCString() : nullptr,
                                      className ? className->getCString() : nullptr, loader, nullptr, &manager);
    // A request that loads nothing stays with its sender for the generic hook.
    if (!root) return false;
    // Read now, because returning a pool message resets it, and the borrow below may even hand out
    // the same object as the answer.
    const int answerId = message->getMsgId() + 1;
    if (message->isAutoReturn()) returnGameMessage(message);
    const CCLuaValue managerValue = CCLuaValue::objectValue(manager, "CCBAnimationManager");
    GameMessage* answer = borrowGameMessage(answerId, root);
    // Keeps the answer alive until its script value has been checked, even if the handler gives it
    // back.
    answer->retain();
    answer->setLuaValue(&managerValue);
    sendMessageToLua(answer);
    // The value dies here; a message the scripts kept must not point at it.
    if (answer->getLuaValue() == &managerValue) answer->setLuaValue(nullptr);
    answer->release();
    return true;
}

bool GameMessageManager::send(GameMessage* message)
{
    if (!message || message->getMsgId() <= 0) return false;
    if (handleCCBGameMessage(message)) return true;
    return GameMessageHandler::handleGameMessage(message);
}

bool GameMessageManager::sendMessage(GameMessage* message)
{
    if (!message) return false;
    message->retain();
    const bool handled = getInstance()->send(message);
    // If the hook already gave the message back and it is still idle, returnGameMessage ignores
    // this second return.
    if (message->isAutoReturn() && message->m_scriptRefs == 0) getInstance()->returnGameMessage(message);
    message->release();
    return handled;
}

bool GameMessageManager::sendMessage(int msgId, CCNode* node)
{
    if (msgId <= 0) return false;
    return sendMessage(borrowMessage(msgId, node));
}

bool GameMessageManager::changeTouchPriority(int priority, CCNode* node, bool absolute)
{
    if (!node) return true;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    CCTouchHandler* handler = dispatcher ? dispatcher->findHandler(node) : nullptr;
    if (!handler) return true;
    const int current = handler->getPriority();
    // Example with a shift of -1000: -128 is above -500 and becomes -1128; a second such shift
    // leaves -1128 alone, and +1000 brings back -128. A priority of exactly -500 is not shifted
    // either way.
    int next = current;
    if (absolute) next = priority;
    else if (priority < 0 && current > kShiftThreshold) next = current + priority;
    else if (priority > 0 && current < kShiftThreshold) next = current + priority;
    if (next != current) dispatcher->setPriority(next, node);
    return true;
}

bool GameMessageManager::changeAllLayerTouchPriority(int priority, CCNode* node, bool absolute)
{
    if (!node) return false;
    changeTouchPriority(priority, node, absolute);
    CCArray* children = node->getChildren();
    if (!children) return true;
    for (unsigned int i = 0; i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (!child) break;
        // A child with children is handled by the recursion, which changes the child itself
        // without asking isTouchEnabled; changeTouchPriority skips it when the dispatcher has no
        // handler for it. Only leaves are asked.
        if (child->getChildrenCount() > 0) changeAllLayerTouchPriority(priority, child, absolute);
        else if (child->isTouchEnabled()) changeTouchPriority(priority, child, absolute);
    }
    return true;
}

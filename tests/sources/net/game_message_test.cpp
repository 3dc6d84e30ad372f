/*
 * Exercises the game message bus from C++ and from Lua: lending from a pool that keeps at most
 * five messages, delivery to a script handler, the two native hooks and the release of that
 * handler. A message is borrowed, sent and then given back by whoever still holds it: a static
 * send by id gives back what no script received, a member send leaves that to its caller, and a
 * script returns what it was handed. A scene request adds a step, as a loaded file is answered to
 * the scripts under the next id. The bus and its hooks are process-wide, so the fixture clears
 * them around its tests.
 */
#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCBAnimationManager.h"
#include "CCLuaStack.h"
#include "CCNode.h"
#include "CCString.h"
#include "LuaHostTest.h"
#include "StubScriptEngine.h"
#include "sources/net/GameMessage.h"
#include "sources/net/GameMessageHandler.h"
#include "sources/net/GameMessageManager.h"
#include "sources/net/GameMessageScript.h"

namespace {

// The bus in a script host with its module open; a fresh bus and no game hooks for every test.
class GameMessageTest : public LuaHostTest {
protected:
    void SetUp() override
    {
        LuaHostTest::SetUp();
        // Needs the Lua state, so it comes after the base class set-up.
        tolua_GameMessage_open(L);
        // Statics outlive the fixture object that each test gets, so a test would otherwise start
        // with the scene file and the recorded calls of the one before.
        s_sceneFile.clear();
        s_hookCalls.clear();
    }
    void TearDown() override
    {
        // The bus releases its script handler when it is destroyed, so it goes before the base
        // class tears the script host down. Hooks left in place would still be asked in later
        // tests that set none.
        GameMessageHandler::setMessageHook(nullptr);
        GameMessageHandler::setSceneFileHook(nullptr);
        GameMessageManager::destroyInstance();
        LuaHostTest::TearDown();
    }

    static GameMessageManager* bus() { return GameMessageManager::getInstance(); }
    // Popping the autorelease pool stands for the end of a frame: objects held only by a pending
    // autorelease are freed here.
    static void drainPool() { CCPoolManager::sharedPoolManager()->pop(); }

    // Game hooks that record what they were asked; the scene-file hook names s_sceneFile when it is set.
    static bool messageHook(GameMessage* message)
    {
        // The hook declines after recording, so a send that ends here reports false to its caller.
        s_hookCalls.push_back("message " + std::to_string(message->getMsgId()));
        return false;
    }
    static bool sceneFileHook(GameMessage* message, CCString** file, CCString** className, CCNodeLoader**)
    {
        // Recorded before the hook decides, so a declined request shows in s_hookCalls too.
        s_hookCalls.push_back("scene " + std::to_string(message->getMsgId()));
        if (s_sceneFile.empty()) return false;
        *file = CCString::create(s_sceneFile);
        *className = nullptr;
        // True promises only a file name. The load can still fail, and then the bus goes on to the
        // message hook.
        return true;
    }

    // The hooks are plain function pointers with no fixture object behind them, so what they read
    // and record has to be static.
    static std::string s_sceneFile;
    static std::vector<std::string> s_hookCalls;
};

std::string GameMessageTest::s_sceneFile;
std::vector<std::string> GameMessageTest::s_hookCalls;

TEST_F(GameMessageTest, PoolBorrowsAndReturns)
{
    // b borrows, r returns the newest message still out, d returns the newest returned message a second time,
    // a returns every message still out.
    struct Case {
        const char* ops;
        // pooled counts the messages the pool keeps, lent or not, and idle counts those waiting to
        // be lent. Six borrows with no return give pooled 5, idle 0 and one temp, because the
        // sixth is past the limit.
        int pooled;
        int idle;
        int temps;  // temp messages among those still out
    };
    // In bbrd the second return of the same message must not add it again, so idle stays 1. In
    // bbbbbbrd the returned message is the temp sixth, which does not join the pool, so idle stays
    // 0 after both returns. In bbbbbrbb the first borrow after the return takes the idle message
    // and only the next one is temp.
    const Case cases[] = {
        {"bbbbbb", 5, 0, 1},
        {"bbbbbba", 5, 5, 0},
        {"brbrbr", 1, 1, 0},
        {"bbrd", 2, 1, 0},
        {"bbbbbbrd", 5, 0, 0},
        {"bbbbbrbb", 5, 0, 1},
        {"bbrrbb", 2, 0, 0},
    };
    for (const Case& c : cases) {
        // A new bus starts with an empty pool, so the counts belong to this case alone.
        GameMessageManager::destroyInstance();
        std::vector<GameMessage*> out;
        GameMessage* lastReturned = nullptr;
        for (const char* op = c.ops; *op; ++op) {
            if (*op == 'b') {
                out.push_back(bus()->borrowGameMessage(7, nullptr));
            } else if (*op == 'r') {
                // Kept for a later d, which therefore needs an r before it in the same string. The
                // pointer stays valid even for a temp message, since its release waits for
                // drainPool.
                lastReturned = out.back();
                out.pop_back();
                bus()->returnGameMessage(lastReturned);
            } else if (*op == 'd') {
                bus()->returnGameMessage(lastReturned);
            } else {
                for (GameMessage* m : out) bus()->returnGameMessage(m);
                out.clear();
            }
        }
        int temps = 0;
        for (GameMessage* m : out) temps += m->isTemp() ? 1 : 0;
        EXPECT_EQ(bus()->getPooledCount(), c.pooled) << c.ops;
        EXPECT_EQ(bus()->getIdleCount(), c.idle) << c.ops;
        EXPECT_EQ(temps, c.temps) << c.ops;
        // The rest is given back only after counting, and the drain then frees temp messages
        // before the next case replaces the bus.
        for (GameMessage* m : out) bus()->returnGameMessage(m);
        drainPool();
    }
}

TEST_F(GameMessageTest, BorrowedMessagesAreResetAndTempOnesAreReleased)
{
    CCNode* node = CCNode::create();
    std::vector<GameMessage*> out;
    // Five borrows fill the pool, so the sixth is the temp message.
    for (int i = 0; i < 6; ++i) out.push_back(bus()->borrowGameMessage(i + 1, node));
    GameMessage* temp = out.back();
    ASSERT_TRUE(temp->isTemp());
    // Without this reference the drain would free the temp message, and the count read after it
    // would touch freed memory.
    temp->retain();
    int data = 0;
    // Gives the next borrow something to clear: setting data also switches auto return off, and
    // both must be back to their defaults when out[0] is lent again.
    out[0]->setData(&data);
    for (GameMessage* m : out) bus()->returnGameMessage(m);
    EXPECT_EQ(temp->retainCount(), 2u) << "released with the frame";
    drainPool();
    EXPECT_EQ(temp->retainCount(), 1u) << "only the test's reference is left";
    temp->release();

    GameMessage* again = bus()->borrowGameMessage(40, node);
    EXPECT_EQ(again, out[0]) << "the first returned is the first lent again";
    EXPECT_EQ(again->getMsgId(), 40);
    EXPECT_EQ(again->getNode(), node);
    EXPECT_EQ(again->getData(), nullptr);
    EXPECT_TRUE(again->isAutoReturn());
    EXPECT_FALSE(again->isTemp());
    bus()->returnGameMessage(again);
}

TEST_F(GameMessageTest, MessageFieldsAndReset)
{
    GameMessage* m = GameMessage::create(3, nullptr);
    int data = 0;
    m->setData(&data);
    EXPECT_FALSE(m->isAutoReturn()) << "a message with data stays with its sender";
    m->setData(nullptr);
    EXPECT_TRUE(m->isAutoReturn());
    // The message is handed the address of this value, so the value has to live as long as the
    // message may be asked for it.
    const CCLuaValue value = CCLuaValue::intValue(5);
    m->setTemp(true);
    m->setLuaValue(&value);
    m->setData(&data);
    m->reset();
    EXPECT_EQ(m->getMsgId(), 0);
    EXPECT_EQ(m->getLuaValue(), nullptr);
    EXPECT_EQ(m->getData(), nullptr);
    EXPECT_TRUE(m->isAutoReturn());
    EXPECT_TRUE(m->isTemp()) << "reset keeps temp";
}

TEST_F(GameMessageTest, AMessageTheBusDidNotMakeJoinsThePoolSafely)
{
    // create leaves the message to the autorelease pool, so after the drain only a reference taken
    // by the bus can keep it alive. Returning it twice must still leave one idle entry, or the
    // same message could be lent to two borrowers.
    GameMessage* own = GameMessage::create(9, nullptr);
    bus()->returnGameMessage(own);
    bus()->returnGameMessage(own);
    EXPECT_EQ(bus()->getIdleCount(), 1);
    drainPool();
    GameMessage* lent = bus()->borrowGameMessage(1, nullptr);
    EXPECT_EQ(lent, own) << "kept alive by the pool";
    bus()->returnGameMessage(lent);
}

TEST_F(GameMessageTest, SendingToScripts)
{
    CCNode* node = CCNode::create();
    GameMessage* m = bus()->borrowGameMessage(10, node);
    const unsigned int before = m->retainCount();
    EXPECT_TRUE(bus()->sendToLua(m)) << "no handler: nothing to do";
    EXPECT_EQ(m->retainCount(), before) << "and nothing retained";
    EXPECT_FALSE(bus()->sendToLua(nullptr));

    // The handler stores the message in the global kept, so that a later script can give back the
    // very same object.
    run("heard = {} GameMessageManager:getInstance():registerGameMessageHandler(function(msg, value) "
        "heard[#heard + 1] = msg:getMsgId() .. ' ' .. tostring(value) kept = msg end)");
    const CCLuaValue value = CCLuaValue::stringValue("extra");
    m->setLuaValue(&value);
    EXPECT_TRUE(bus()->sendToLua(m));
    EXPECT_EQ(m->retainCount(), before + 1) << "the scripts' reference";
    // The bad ids come after one good delivery, so heard still holding a single entry shows that
    // the handler was not called for 0 or -3.
    m->setMsgId(0);
    EXPECT_FALSE(bus()->sendToLua(m)) << "an invalid id is never handled";
    m->setMsgId(-3);
    EXPECT_FALSE(GameMessageManager::sendMessageToLua(m));
    EXPECT_EQ(eval("table.concat(heard, ',')"), "10 extra");

    run("GameMessageManager:returnMessage(kept)");
    EXPECT_EQ(m->retainCount(), before) << "giving it back drops the scripts' reference";
    EXPECT_EQ(bus()->getIdleCount(), 1);
    run("GameMessageManager:returnMessage(kept)");
    EXPECT_EQ(bus()->getIdleCount(), 1) << "a second give-back is ignored";
}

TEST_F(GameMessageTest, TheStaticFormsGiveBackOnlyWhatTheScriptsDidNotReceive)
{
    EXPECT_FALSE(GameMessageManager::sendMessageToLua(0, nullptr));
    EXPECT_EQ(bus()->getPooledCount(), 0) << "an invalid id borrows nothing";
    // With no handler the send succeeds although nobody holds the message, so true alone does not
    // mean that a script has it.
    EXPECT_TRUE(GameMessageManager::sendMessageToLua(11, nullptr));
    EXPECT_EQ(bus()->getIdleCount(), 1) << "undelivered: back in the pool";

    // A handler that gives the message back while it runs, and one that keeps it.
    run("GameMessageManager:getInstance():registerGameMessageHandler(function(msg) "
        "if msg:getMsgId() == 12 then GameMessageManager:returnMessage(msg) else kept = msg end end)");
    // One pooled message serves the whole test. For id 12 it comes back while the handler is still
    // running, so the bus must not take the end of the call as a reason to return it or to count
    // it as held.
    EXPECT_TRUE(GameMessageManager::sendMessageToLua(12, nullptr));
    EXPECT_EQ(bus()->getIdleCount(), 1) << "returned once by the script, not again by the bus";
    EXPECT_TRUE(GameMessageManager::sendMessageToLua(13, nullptr));
    EXPECT_EQ(bus()->getIdleCount(), 0) << "the script still holds it";
    EXPECT_EQ(eval("kept:getMsgId()"), "13") << "not reset under the script";
    run("GameMessageManager:returnMessage(kept)");
}

TEST_F(GameMessageTest, NativeSendingAsksTheHooks)
{
    GameMessageHandler::setMessageHook(&messageHook);
    GameMessageHandler::setSceneFileHook(&sceneFileHook);
    // Id 50 is offered to the scene-file hook and, as that declines, to the message hook. Id 49
    // goes straight to the message hook, and 0 is refused before either is asked.
    EXPECT_FALSE(GameMessageManager::sendMessage(50, nullptr));
    EXPECT_FALSE(GameMessageManager::sendMessage(49, nullptr));
    EXPECT_FALSE(GameMessageManager::sendMessage(0, nullptr));
    const std::vector<std::string> expected = {"scene 50", "message 50", "message 49"};
    EXPECT_EQ(s_hookCalls, expected);
    EXPECT_EQ(bus()->getIdleCount(), 1) << "both sent messages went back to the pool";

    GameMessageHandler::setMessageHook(nullptr);
    GameMessageHandler::setSceneFileHook(nullptr);
    EXPECT_FALSE(GameMessageManager::sendMessage(75, nullptr)) << "the library's own hooks decline";
}

TEST_F(GameMessageTest, ASceneFileRequestLoadsTheScreenAndAnswersTheScripts)
{
    makeTempDir("bus-scene");
    // The root has tag 31 and its child 32, so the tag in the answer tells which node was passed
    // on.
    s_sceneFile = writeFile("dialog.scene", "scene 1\n"
                                            "sequence 0 \"open\" 0.5\n"
                                            "node CCLayer {\n"
                                            "  integer tag 31\n"
                                            "  node CCNode { integer tag 32 }\n"
                                            "}\n");
    GameMessageHandler::setMessageHook(&messageHook);
    GameMessageHandler::setSceneFileHook(&sceneFileHook);
    // The handler queries the manager during the call, because the message drops its pointer to
    // that value once the call is over.
    run("answers = {} GameMessageManager:getInstance():registerGameMessageHandler(function(msg, manager) "
        "answers[#answers + 1] = msg:getMsgId() .. ' ' .. msg:getNode():getTag() .. ' ' .. tolua.type(manager) .. "
        "' ' .. manager:getSequenceId('open') kept = msg end)");

    GameMessage* request = bus()->borrowGameMessage(25, nullptr);
    // The static send gives the request back to the pool, and this reference keeps the pointer
    // usable for the checks that follow.
    request->retain();
    EXPECT_TRUE(GameMessageManager::sendMessage(request));
    // 26 is the request's id 25 plus one, 31 is the tag of the loaded root node, and 0 is the
    // number of the sequence named open.
    EXPECT_EQ(eval("table.concat(answers, ',')"), "26 31 CCBAnimationManager 0");
    EXPECT_EQ(s_hookCalls, std::vector<std::string>{"scene 25"}) << "a loaded request skips the generic hook";
    EXPECT_EQ(request->getMsgId(), 26) << "the request went back to the pool and was lent again as the answer";
    EXPECT_EQ(bus()->getIdleCount(), 0) << "the script holds the answer";
    EXPECT_EQ(eval("kept:getLuaValue()"), "nil") << "the answer no longer points at the call's value";
    run("GameMessageManager:returnMessage(kept)");
    EXPECT_EQ(bus()->getIdleCount(), 1);
    request->release();
}

TEST_F(GameMessageTest, ARequestWhoseFileDoesNotLoadStaysIntactForTheGenericHook)
{
    s_sceneFile = "no/such/dialog.scene";
    GameMessageHandler::setSceneFileHook(&sceneFileHook);
    GameMessageHandler::setMessageHook(&messageHook);
    CCNode* node = CCNode::create();
    for (int i = 0; i < 5; ++i) bus()->returnGameMessage(bus()->borrowGameMessage(1, nullptr));
    // Exhaust the pool so that the request is a temp message: a premature give-back would free it.
    std::vector<GameMessage*> out;
    // With five messages lent and none given back the pool is at its limit, so the request
    // borrowed next has to be temp.
    for (int i = 0; i < 5; ++i) out.push_back(bus()->borrowGameMessage(1, nullptr));
    GameMessage* request = bus()->borrowGameMessage(100, node);
    ASSERT_TRUE(request->isTemp());
    // The member send leaves the message with its caller, so the id and node can still be read
    // here and the request is given back below.
    EXPECT_FALSE(bus()->send(request));
    EXPECT_EQ(s_hookCalls, (std::vector<std::string>{"scene 100", "message 100"}));
    EXPECT_EQ(request->getMsgId(), 100);
    EXPECT_EQ(request->getNode(), node);
    bus()->returnGameMessage(request);
    for (GameMessage* m : out) bus()->returnGameMessage(m);
}

TEST(GameMessageHandlerOwnership, TheHandlerIsReleasedOnceWhenReplacedUnregisteredOrDestroyed)
{
    // The stub records the handler numbers it is told to release, so no Lua state and no fixture
    // are needed.
    StubScriptEngine* engine = new StubScriptEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    GameMessageManager* bus = GameMessageManager::getInstance();
    bus->registerGameMessageHandler(4);
    bus->registerGameMessageHandler(5);
    bus->unregisterGameMessageHandler();
    bus->unregisterGameMessageHandler();
    bus->registerGameMessageHandler(6);
    GameMessageManager::destroyInstance();
    // 4 goes when 5 replaces it, 5 at the first unregister, and 6 with the bus; the second
    // unregister finds nothing to release. The list is read before the script engine manager is
    // purged, since the manager holds the engine.
    EXPECT_EQ(engine->released, (std::vector<int>{4, 5, 6}));
    CCScriptEngineManager::purgeSharedManager();
}

TEST_F(GameMessageTest, ScriptsMakeMessagesAndRefuseWhatIsNotAFunction)
{
    // A message made with new belongs to the script, which ends it with delete and does not
    // involve the pool.
    run("local m = GameMessage:new(3, nil) made = m:getMsgId() m:delete()");
    EXPECT_EQ(eval("made"), "3");
    EXPECT_EQ(eval("GameMessage(4, nil):getMsgId()"), "4");
    EXPECT_EQ(eval("GameMessage:create():isAutoReturn()"), "true");
    run("local m = GameMessage:new() m:setTemp(true) m:delete()");
    // A number is not a function, so the call must raise a script error that names the method.
    EXPECT_NE(eval("errorOf(function() GameMessageManager:getInstance():registerGameMessageHandler(1) end)")
                  .find("registerGameMessageHandler"),
              std::string::npos);
}

}  // namespace

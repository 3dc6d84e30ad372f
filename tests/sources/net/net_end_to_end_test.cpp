#include <cstdlib>
#include <memory>
#include <string>

#include "LoopbackServer.h"
#include "NetScriptFixture.h"
#include "QvBuildKeys.h"
#include "sources/net/NetWriter.h"

namespace {

class NetEndToEndTest : public NetScriptTest {
protected:
    // Returns void because the ASSERT macros use a bare return; a failed one leaves this helper,
    // not the calling test.
    void sendThroughScript(LoopbackServer& server)
    {
        ASSERT_TRUE(server.isRunning()) << "python3 did not start the game server";
        // Has to be set before the script file runs, as the script gets the address from this
        // global.
        run("SERVER_URL = '" + server.url("/game") + "'");
        ASSERT_EQ(0, stack->executeScriptFile(testDataPath("net/end_to_end.lua").c_str()));
        ASSERT_EQ(eval("got.sent"), "true");
        ASSERT_TRUE(pumpFramesUntil([this] { return eval("finished") == "true"; }));
    }
};

// The game-server stand-in gets its sign key through the environment, so that it never shows in a process list.
LoopbackServer* startServer(const char* signKey)
{
    // The 1 replaces a value that is already set. The variable exists only while the constructor
    // runs, so the server process must be started there to inherit it.
    setenv("QV_TEST_SIGN_KEY", signKey, 1);
    LoopbackServer* server = new LoopbackServer(testDataPath("net/game_server.py"));
    unsetenv("QV_TEST_SIGN_KEY");
    // The caller owns the server; both tests hold it in a unique_ptr.
    return server;
}

TEST_F(NetEndToEndTest, ASignedRequestGetsEveryFieldOfTheAnswerBack)
{
    std::unique_ptr<LoopbackServer> server(startServer(QV_SIGN_KEY));
    sendThroughScript(*server);

    const std::pair<const char*, const char*> expected[] = {
        {"got.code", "200"},         {"got.pushed", "true"},
        {"got.result", "0"},         {"got.rmId", "7"},
        {"got.errMsg", ""},          {"got.actionID", "1001"},
        {"got.stime", "2026-12-23 05:00:00"},
        {"got.player", "true"},      {"got.level", "13"},
        {"got.name", "a b&c"},       {"got.typed", "true"},
        {"got.byte", "200"},         {"got.char", "-5"},
        {"got.word", "65000"},       {"got.short", "-300"},
        {"got.dword", "4000000000"}, {"got.int", "-123456"},
        {"got.int64", "-9223372036854775803"},
        {"got.float", "1.5"},        {"got.double", "2.25"},
        {"got.uid", "1234567890123"}, {"got.empty", "false"},
        {"got.last", "42"},          {"got.ready", "true"},
        {"got.afterEnd", "0"},
    };
    for (const auto& field : expected) EXPECT_EQ(eval(field.first), field.second) << field.first;
    // The server time restarted the request being built; nothing secret reached the log.
    EXPECT_EQ(NetDataLogic::NetWriter::getUserData(), "msgid=3&sid=session-1&actionid=1001&serverid=2");
    // readInt logs this when fewer than 4 bytes are left, which goes with the 0 expected in
    // got.afterEnd.
    EXPECT_TRUE(log.contains(" Failed: 长度越界 NetBaseReader: readInt"));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(QV_SIGN_KEY), std::string::npos) << line;
        EXPECT_EQ(line.find("session-1"), std::string::npos) << line;
    }
}

TEST_F(NetEndToEndTest, AServerWithAnotherKeyRejectsTheSignature)
{
    std::unique_ptr<LoopbackServer> server(startServer("notTheSignKey!"));
    sendThroughScript(*server);
    // The refusal is itself a well-formed response, so the push succeeds and the failure shows
    // only in the result and message.
    EXPECT_EQ(eval("got.pushed"), "true");
    EXPECT_EQ(eval("got.result"), "-1");
    EXPECT_EQ(eval("got.errMsg"), "bad signature");
    EXPECT_EQ(eval("got.level"), "nil");
}

}  // namespace

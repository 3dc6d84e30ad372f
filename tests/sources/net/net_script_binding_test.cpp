/*
 * Runs Lua snippets against the bindings for 64-bit numbers, the request writer, the response
 * reader, digests and base64, the alert dialog and the audio engine. A test builds state with run,
 * then reads one expression at a time with eval, which yields text to compare; errorOf turns a
 * script error into its message so that it can be searched. The writer, the reader and the audio
 * engine are shared instances, so state left by one test is there for the next unless it is set
 * again.
 */
#include <string>

#include "CCFileUtils.h"
#include "NetScriptFixture.h"
#include "SimpleAudioEngine.h"

namespace {

TEST_F(NetScriptTest, Int64ArithmeticAndComparisonsFromScripts)
{
    // Values compare as unsigned but print as signed: 0 - 1 has all 64 bits set, so it is greater
    // than 1 and still prints -1. Division by zero gives 0 and mod by zero leaves the 7 alone. Of
    // the Lua numbers, 2.9 loses its fraction, not-a-number becomes 0, and 1e30, too large for 64
    // bits, becomes the highest value, which prints as -1.
    const std::pair<const char*, const char*> cases[] = {
        {"INT64:new(7):mod(3):str()", "1"},
        {"(INT64:new(7) / 3):str()", "2"},
        {"(INT64:new(7) / INT64:new(0)):str()", "0"},
        {"INT64:new(7):mod(0):str()", "7"},
        {"(INT64:new(0) - 1):str()", "-1"},
        {"INT64:new(0) - 1 > INT64:new(1)", "true"},
        {"INT64:new(2) * INT64:new(3) == INT64:new(6)", "true"},
        {"INT64:new(5) <= INT64:new(5)", "true"},
        {"INT64:new(5):equal(INT64:new(6))", "false"},
        {"INT64:new(-1):str()", "-1"},
        {"INT64:new(0/0):str()", "0"},
        {"INT64:new(1e30):str()", "-1"},
        {"INT64:new(2.9):getValue()", "2"},
        {"INT64:new_local():str()", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(eval(c.first), c.second) << c.first;
}

TEST_F(NetScriptTest, WriterAndRecordInfoFromScripts)
{
    // The header setters come before the writes because they discard fields already written. The
    // two writeInt64 calls cover a plain Lua number and an INT64 object.
    run("local w = NetWriter:getInstance() w:setUrl('http://h/x') w:setCounter(1) w:setSessionID('') "
        "w:setActionId(0) w:setServerId(0) w:writeString('n', 'a b') w:writeInt64('big', -1) "
        "w:writeInt64('id', INT64:new(5)) r = NETRECORDINFO:new_local() r.netRecordSize = 12");
    EXPECT_EQ(eval("NetWriter:getInstance():getUserData()"),
              "msgid=1&sid=&actionid=0&serverid=0&n=a%20b&big=-1&id=5");
    EXPECT_EQ(eval("NetWriter:getInstance():url_encode('a&b=c')"), "a%26b%3dc");
    EXPECT_EQ(eval("NetWriter:getInstance():writeBuf('raw', 'xyz', 3)"), "false");
    EXPECT_EQ(eval("NetWriter:getInstance():getUserData()"),
              "msgid=1&sid=&actionid=0&serverid=0&n=a%20b&big=-1&id=5")
        << "raw bytes have no text form and add nothing";
    // Only netRecordSize was set, so a sum of 12 means that netRecordReadSize starts at 0.
    EXPECT_EQ(eval("r.netRecordSize + r.netRecordReadSize"), "12");
    EXPECT_NE(eval("errorOf(function() NetWriter:getInstance():url_encode() end)")
                  .find("error in function 'url_encode'."),
              std::string::npos);
}

TEST_F(NetScriptTest, ReaderRejectsRequestsWithoutAnAnswer)
{
    // A newly created request has no response yet: it is accepted as a request but refused as a
    // data stream.
    EXPECT_EQ(eval("NetReader:getInstance():pushNetRequest(CCHttpRequest:create())"), "true");
    EXPECT_EQ(eval("NetReader:getInstance():pushNetDataStream(CCHttpRequest:create())"), "false");
    EXPECT_EQ(eval("NetReader:getInstance():pushNetDataStreamBase(CCHttpRequest:create())"), "false");
    EXPECT_EQ(eval("NetReader:getInstance():pushNetDataStream(nil)"), "false");
    // The Base form raises a script error for a number, where pushNetDataStream answers false to
    // one, as the next test shows.
    EXPECT_NE(eval("errorOf(function() NetReader:getInstance():pushNetDataStreamBase(1) end)")
                  .find("error in function 'pushNetDataStreamBase'."),
              std::string::npos);
}

TEST_F(NetScriptTest, ReaderTakesAResponseHeldInAScriptString)
{
    // i32 packs a number below 65536 as four bytes, lowest first: 513 becomes 1, 2, 0, 0. The
    // answer is seven such numbers, 28 bytes, and opens with its own length. The result 5 is
    // second, the action id 9 is fifth, and 513 is the body that readInt finds after the 24 header
    // bytes.
    run("function i32(v) return string.char(v % 256, math.floor(v / 256) % 256, 0, 0) end "
        "answer = i32(28) .. i32(5) .. i32(6) .. i32(0) .. i32(9) .. i32(0) .. i32(513)");
    EXPECT_EQ(eval("NetReader:getInstance():pushNetDataStream(answer)"), "true");
    EXPECT_EQ(eval("NetReader:getInstance():getResult()"), "5");
    EXPECT_EQ(eval("NetReader:getInstance():getActionID()"), "9");
    EXPECT_EQ(eval("NetReader:getInstance():readInt()"), "513");
    // One byte short of the 28 that the first number declares, so the response is refused.
    EXPECT_EQ(eval("NetReader:getInstance():pushNetDataStream(answer:sub(1, 27))"), "false");
    EXPECT_EQ(eval("NetReader:getInstance():pushNetDataStream(28)"), "false");
}

TEST_F(NetScriptTest, CryptoKeepsZeroBytes)
{
    // The doubled backslash leaves the escape to Lua, so the script string really holds a zero
    // byte; YQBi must decode to three bytes, not stop after the a. Missing padding, padding in the
    // middle, a foreign character and a line break each make decodeBase64 return nil instead of a
    // partial text.
    const std::pair<const char*, const char*> cases[] = {
        {"CCCrypto:md5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
        {"CCCrypto:md5('')", "d41d8cd98f00b204e9800998ecf8427e"},
        {"CCCrypto:encodeBase64('a\\0b')", "YQBi"},
        {"CCCrypto:encodeBase64('ab')", "YWI="},
        {"CCCrypto:encodeBase64('')", ""},
        {"#CCCrypto:decodeBase64('YQBi')", "3"},
        {"CCCrypto:decodeBase64('YWI=')", "ab"},
        {"CCCrypto:decodeBase64('YQ==')", "a"},
        {"CCCrypto:decodeBase64('YWI')", "nil"},
        {"CCCrypto:decodeBase64('Y=Ji')", "nil"},
        {"CCCrypto:decodeBase64('YW*=')", "nil"},
        {"CCCrypto:decodeBase64('YW\\nI=')", "nil"},
    };
    for (const auto& c : cases) EXPECT_EQ(eval(c.first), c.second) << c.first;
    EXPECT_NE(eval("errorOf(function() CCCrypto:md5() end)").find("error in function 'md5'."), std::string::npos);
}

TEST_F(NetScriptTest, DialogLogsAndAudioIsJournaled)
{
    run("CCNativeDialog:showAlert('Title', 'Body', 'OK')");
    EXPECT_TRUE(log.contains("CCNativeDialog: Title: Body [OK]"));

    CCFileUtils::sharedFileUtils()->setResourceRoot(testDataPath("audio"));
    // The engine is shared, so entries from earlier use would otherwise spoil the comparison of
    // the whole journal.
    SimpleAudioEngine::sharedEngine()->clearJournal();
    run("local a = SimpleAudioEngine:sharedEngine() a:playBackgroundMusic('res/snd/beep.wav', true) "
        "id = a:playEffect('res/snd/chime.wav') a:pauseAllEffects() a:setEffectsVolume(0.5)");
    // id is a Lua global set by the run above, which is why later snippets can still name it.
    // Pausing the effects must leave the music playing.
    EXPECT_EQ(eval("SimpleAudioEngine:sharedEngine():getEffectState(id) == SimpleAudioEngine.kEffectPaused"), "true");
    EXPECT_EQ(eval("SimpleAudioEngine:sharedEngine():isBackgroundMusicPlaying()"), "true");
    // This is a reference into the engine, so it is compared before end is called.
    const std::deque<std::string>& journal = SimpleAudioEngine::sharedEngine()->journal();
    EXPECT_EQ(journal, (std::deque<std::string>{"playMusic res/snd/beep.wav loop",
                                                "playEffect " + eval("id") + " res/snd/chime.wav once",
                                                "pauseAllEffects", "effectsVolume 0.50"}));
    SimpleAudioEngine::end();
}

}  // namespace

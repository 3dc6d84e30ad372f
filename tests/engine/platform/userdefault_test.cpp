#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <unistd.h>

#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "ScratchDir.h"
#include "TestSupport.h"

namespace {

std::string fileText(const std::string& path)
{
    std::string content;
    CCFileUtils::sharedFileUtils()->readFile(path, content);
    return content;
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCUserDefault::purgeSharedUserDefault();
        // This also forgets the writable path, so the next line has to come after it to point the
        // store at this test's own folder.
        CCFileUtils::purgeFileUtils();
        CCFileUtils::sharedFileUtils()->setWritablePath(dir.path());
    }
    void TearDown() override
    {
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
    }

    // What the next process start would see.
    CCUserDefault* restart()
    {
        // Purging drops values that were not flushed and leaves old store pointers stale, so
        // callers take the returned one.
        CCUserDefault::purgeSharedUserDefault();
        return CCUserDefault::sharedUserDefault();
    }

    std::string storePath() const { return dir.at("UserDefault.xml"); }

    ScratchDir dir;
};

TEST_F(UserDefaultTest, FlushedValuesSurviveARestart)
{
    CCUserDefault* ud = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(ud->filePath(), storePath());
    ud->setBoolForKey("GLOBAL_FROM_OTHER_APP", true);
    ud->setIntegerForKey("count", -42);
    ud->setFloatForKey("volume", 0.1f);
    // 0.1f and 1.0 / 3.0 are compared exactly after the restart, so the text in the file needs
    // enough digits to give back the same bits. A double can need 17.
    ud->setDoubleForKey("ratio", 1.0 / 3.0);
    // This key starts with a digit and could not be an XML element name. It works because keys are
    // stored as attribute values.
    ud->setStringForKey("1.0.3-stop", "1");
    ud->setStringForKey("markup", "<a href=\"x\">&amp; 'q'</a>\n  indented ");
    ud->setStringForKey("empty", "");
    ASSERT_TRUE(ud->flush());

    ud = restart();
    EXPECT_TRUE(ud->getBoolForKey("GLOBAL_FROM_OTHER_APP"));
    EXPECT_EQ(ud->getIntegerForKey("count"), -42);
    EXPECT_EQ(ud->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("1.0.3-stop", "0"), "1");
    EXPECT_EQ(ud->getStringForKey("markup"), "<a href=\"x\">&amp; 'q'</a>\n  indented ");
    // A stored empty string is not the same as an absent key, so the default is not used.
    EXPECT_EQ(ud->getStringForKey("empty", "default"), "");
}

TEST_F(UserDefaultTest, SettersDoNotWriteTheFile)
{
    CCUserDefault::sharedUserDefault()->setStringForKey("unsaved", "x");
    // Until the first flush there is no file at all, and the restart below then finds nothing to
    // load.
    EXPECT_FALSE(CCFileUtils::sharedFileUtils()->isFileExist(storePath()));
    EXPECT_EQ(restart()->getStringForKey("unsaved", "gone"), "gone");
}

TEST_F(UserDefaultTest, GettersFallBackToTheirDefaults)
{
    CCUserDefault* ud = CCUserDefault::sharedUserDefault();
    ud->setStringForKey("word", "yes");
    ud->setStringForKey("partial", "12abc");
    ud->setStringForKey("huge", "99999999999");
    ud->setStringForKey("number", " 7");

    // A number counts only if the whole text can be read, so "12abc" gives the default and not 12,
    // while the space in " 7" is accepted. 99999999999 is above 2147483647, the largest 32-bit
    // int, so the integer getter falls back to 5 while the double getter returns it.
    struct Case {
        const char* key;
        bool boolValue;
        int intValue;
        double doubleValue;
    } cases[] = {
        {"absent", true, 5, 2.5},
        {"word", true, 5, 2.5},
        {"partial", true, 5, 2.5},
        {"huge", true, 5, 99999999999.0},
        {"number", true, 7, 7.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ud->getBoolForKey(c.key, true), c.boolValue) << c.key;
        EXPECT_EQ(ud->getIntegerForKey(c.key, 5), c.intValue) << c.key;
        EXPECT_EQ(ud->getDoubleForKey(c.key, 2.5), c.doubleValue) << c.key;
    }
    EXPECT_EQ(ud->getStringForKey("absent"), "");
    EXPECT_EQ(ud->getStringForKey("absent", "0"), "0");
    EXPECT_FALSE(ud->getBoolForKey("absent"));
    EXPECT_EQ(ud->getIntegerForKey("absent"), 0);
    EXPECT_EQ(ud->getFloatForKey("absent"), 0.0f);

    // A value set as one type reads back as another where the text allows it.
    ud->setIntegerForKey("level", 3);
    EXPECT_EQ(ud->getStringForKey("level"), "3");
    EXPECT_EQ(ud->getDoubleForKey("level"), 3.0);
    ud->setBoolForKey("flag", false);
    EXPECT_EQ(ud->getStringForKey("flag"), "false");
    // The default is true here, so false can only have come from the stored text.
    EXPECT_FALSE(ud->getBoolForKey("flag", true));
}

TEST_F(UserDefaultTest, StaleTemporaryFileIsRemovedAtTheNextLoad)
{
    CCUserDefault::sharedUserDefault()->setStringForKey("version", "7");
    ASSERT_TRUE(CCUserDefault::sharedUserDefault()->flush());
    // A crash between writing the temporary file and renaming it.
    dir.write("UserDefault.xml.tmp", "<userDefaultRoot><entry key=\"version\">9</en");

    LogCapture log;
    CCUserDefault* ud = restart();
    EXPECT_EQ(ud->getStringForKey("version"), "7");
    EXPECT_FALSE(CCFileUtils::sharedFileUtils()->isFileExist(dir.at("UserDefault.xml.tmp")));
    EXPECT_TRUE(log.contains("UserDefault.xml.tmp"));
    ud->setStringForKey("version", "8");
    ASSERT_TRUE(ud->flush());
    EXPECT_FALSE(CCFileUtils::sharedFileUtils()->isFileExist(dir.at("UserDefault.xml.tmp")));
    EXPECT_EQ(restart()->getStringForKey("version"), "8");
}

TEST_F(UserDefaultTest, CorruptFileLoadsEmptyAndIsKeptAside)
{
    const char* damaged[] = {"<userDefaultRoot><entry key=\"a\">1</entry>", "", "<otherRoot/>", "\x01\x02 binary"};
    for (const char* content : damaged) {
        dir.write("UserDefault.xml", content);
        LogCapture log;
        CCUserDefault* ud = restart();
        EXPECT_EQ(ud->getStringForKey("a", "none"), "none") << content;
        EXPECT_EQ(log.lines().size(), 1u) << content;
        EXPECT_TRUE(log.contains("UserDefault.xml.damaged")) << content;
        EXPECT_EQ(fileText(dir.at("UserDefault.xml.damaged")), content);
    }
    // The next flush writes a sound file and leaves the damaged one as it was.
    CCUserDefault::sharedUserDefault()->setStringForKey("a", "2");
    ASSERT_TRUE(CCUserDefault::sharedUserDefault()->flush());
    EXPECT_EQ(restart()->getStringForKey("a"), "2");
    EXPECT_EQ(fileText(dir.at("UserDefault.xml.damaged")), damaged[3]);
}

TEST_F(UserDefaultTest, MissingFileLoadsEmptyWithoutALogLine)
{
    // A first start has no file yet, so this is a normal case and must stay quiet, unlike a file
    // that is there but damaged.
    LogCapture log;
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("a", "none"), "none");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultTest, FailedFlushIsReportedAndKeepsTheValues)
{
    // A plain file where the folder should be: nothing can be created under it.
    dir.write("blocked", "a file");
    CCFileUtils::sharedFileUtils()->setWritablePath(dir.at("blocked/save"));
    LogCapture log;
    // A new store is needed for the changed folder to take effect.
    CCUserDefault* ud = restart();
    ud->setStringForKey("key", "value");
    EXPECT_FALSE(ud->flush());
    EXPECT_TRUE(log.contains("cannot write"));
    // The value stays in memory after the failed write, so a later flush could still save it.
    EXPECT_EQ(ud->getStringForKey("key"), "value");
}

TEST_F(UserDefaultTest, WorkerReadsWhileTheRenderThreadWritesAndFlushes)
{
    CCUserDefault* ud = CCUserDefault::sharedUserDefault();
    ud->setStringForKey("update-stop", "0");
    // Atomic because the two threads share it without a lock; the worker stops at its next look at
    // the flag.
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    std::thread worker([&] {
        while (!done) {
            std::string value = ud->getStringForKey("update-stop", "0");
            // The writer switches between "0" and "1", so any other text would mean a value read
            // while it was half changed.
            if (value != "0" && value != "1") ++badReads;
            ud->getIntegerForKey("progress");
        }
    });
    for (int i = 0; i < 200; ++i) {
        ud->setStringForKey("update-stop", i % 2 ? "1" : "0");
        ud->setIntegerForKey("progress", i);
        // Flushes at 0, 20 and so on up to 180, ten in all, so that writing the file also overlaps
        // with the worker's reads.
        if (i % 20 == 0) ud->flush();
    }
    ud->setStringForKey("update-stop", "1");
    ASSERT_TRUE(ud->flush());
    done = true;
    // The worker uses ud, so it has to finish before restart() purges the store.
    worker.join();
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(restart()->getStringForKey("update-stop"), "1");
    // Looks at the file's bytes directly, so the check does not rest on the store's own loading
    // code.
    EXPECT_NE(readFileBytes(storePath()).find("update-stop"), std::string::npos);
}

}  // namespace

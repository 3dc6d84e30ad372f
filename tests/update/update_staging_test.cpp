/*
 * Simulates the start of the updater after a crash: it lays out an old install and a staging
 * folder on disk, constructs an AssetsManagerEx and looks at files, version keys and search paths.
 * With a ready record the construction finishes the move; without one the staged files are thrown
 * away. A separate table checks which entry names UpdatePaths accepts.
 */
#include <gtest/gtest.h>

#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "UpdateTestSupport.h"
#include "update/AssetsManagerEx.h"
#include "update/UpdatePaths.h"
#include "update/UpdateStaging.h"

using namespace updatetest;

namespace {

class UpdateStagingTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCFileUtils::sharedFileUtils()->setWritablePath(m_home.path());
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        // Purging after the writable path has changed drops an instance left by an earlier test,
        // so the keys below go into a fresh one.
        CCUserDefault::purgeSharedUserDefault();
        m_storage = m_home.at("storage/");
        UpdatePaths::makeDirectories(m_storage + "dir/");
        writeFileBytes(m_storage + "data.txt", "old");
        writeFileBytes(m_storage + "dir/a.txt", "old alpha");
        writeFileBytes(m_storage + "zorvik-update-temp-package.zip", "package");
        CCUserDefault::sharedUserDefault()->setStringForKey("current-version-code", "1.0");
        CCUserDefault::sharedUserDefault()->setStringForKey("downloaded-version-code", "2.0");
    }
    void TearDown() override {
        // Search paths outlive the test, and a finished install leaves its storage folder at their
        // front.
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        CCUserDefault::purgeSharedUserDefault();
    }

    // A staging folder as a crash leaves it: both files unpacked; one of them possibly already moved.
    UpdateStaging stageNewVersion(bool ready, bool firstFileMoved) {
        UpdateStaging staging(m_storage);
        EXPECT_TRUE(staging.reset());
        UpdatePaths::makeDirectories(staging.filesPath() + "dir/");
        writeFileBytes(staging.filesPath() + "dir/a.txt", "new alpha");
        if (firstFileMoved) {
            // A moved file is found in storage with its new content and no longer in the staging
            // folder.
            writeFileBytes(m_storage + "data.txt", "new");
        } else {
            writeFileBytes(staging.filesPath() + "data.txt", "new");
        }
        // The record names the version key with its new value, the key to clear and the package to
        // delete.
        UpdateStaging::InstallRecord record{"current-version-code", "2.0", "downloaded-version-code",
                                            m_storage + "zorvik-update-temp-package.zip"};
        if (ready) {
            // The && keeps the record from being written when the staged files do not fit.
            EXPECT_TRUE(staging.fitsStorage(record) && staging.markReady(record));
        }
        return staging;
    }

    ScratchDir m_home;
    std::string m_storage;
};

TEST_F(UpdateStagingTest, AStartAfterACrashInTheMiddleOfTheMoveFinishesTheInstall) {
    // The returned object is dropped, so the manager has to find the staged state by itself.
    stageNewVersion(true, true);
    AssetsManagerEx manager(nullptr, nullptr, m_storage.c_str());
    EXPECT_EQ("new", readFileBytes(m_storage + "data.txt"));
    EXPECT_EQ("new alpha", readFileBytes(m_storage + "dir/a.txt"));
    EXPECT_EQ("2.0", manager.getVersion());
    CCUserDefault::purgeSharedUserDefault();  // the record was flushed
    EXPECT_EQ("2.0", CCUserDefault::sharedUserDefault()->getStringForKey("current-version-code"));
    EXPECT_EQ("", CCUserDefault::sharedUserDefault()->getStringForKey("downloaded-version-code"));
    EXPECT_FALSE(UpdatePaths::exists(m_storage + ".qv-staging"));
    EXPECT_FALSE(UpdatePaths::exists(m_storage + "zorvik-update-temp-package.zip"));
    EXPECT_EQ(m_storage, CCFileUtils::sharedFileUtils()->getSearchPaths().front());
}

TEST_F(UpdateStagingTest, AStartAfterACrashBeforeTheReadyRecordDiscardsTheStagedFiles) {
    stageNewVersion(false, false);
    AssetsManagerEx manager(nullptr, nullptr, m_storage.c_str());
    EXPECT_EQ("old", readFileBytes(m_storage + "data.txt"));
    EXPECT_EQ("old alpha", readFileBytes(m_storage + "dir/a.txt"));
    EXPECT_EQ("1.0", manager.getVersion());
    EXPECT_FALSE(UpdatePaths::exists(m_storage + ".qv-staging"));
    EXPECT_TRUE(CCFileUtils::sharedFileUtils()->getSearchPaths().empty());
}

TEST(UpdatePathsTest, OnlyNamesThatStayInsideTheFolderAreSafe) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Dots matter where a whole path component is "..": "dir/a..b" passes, while "a/../b" fails
    // although it would resolve inside the folder.
    const Case cases[] = {
        {"a.txt", true},       {"dir/", true},        {"dir/a..b", true}, {"...", true},
        {"..a/b", true},       {"", false},           {"/etc/x", false},  {"..", false},
        {"../x", false},       {"dir/..", false},     {"a/../b", false},  {"dir/../", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.safe, UpdatePaths::isSafeEntryName(c.name)) << c.name;
}

}  // namespace

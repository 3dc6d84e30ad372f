/*
 * Drives AssetsManagerEx through whole updates against a loopback HTTP server and checks what is
 * left on disk, in the user default store and in the recorded script calls. The fixture installs
 * version 1.0 in a scratch folder and serves version 2.0; a test makes a manager, runs an update
 * and pumps scheduler frames, since messages reach scripts during frames. Failures are judged by
 * the old version being intact, and several tests then update again to show that nothing left over
 * blocks it. The last tests fork a child and kill it in the middle of an update.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <random>

#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "UpdateTestSupport.h"
#include "update/AssetsManagerEx.h"
#include "update/AssetsManagerExDelegateProtocol.h"
#include "update/UpdatePaths.h"

using namespace updatetest;

namespace {

const int kHandler = 7;
// The literal is split after \xBF because a hex escape takes every hex digit that follows, so
// "\xBF2" would be read as one escape.
const char* const kVersionWithPrefix = "\xEF\xBB\xBF" "2.0";

// The fixed seed gives the same bytes on each run. Random bytes hardly compress, so a package
// holding them stays about as large as its content and the download has progress to report.
std::string randomBytes(size_t size) {
    std::mt19937 generator(42);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator());
    return bytes;
}

CCUserDefault* store() {
    return CCUserDefault::sharedUserDefault();
}

// Installed: version 1.0 with data.txt = "old". Served: version 2.0 and its package.
class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        alarm(240);  // a hung transfer or join ends the test program instead of blocking the run
        // The writable path is set before the store is purged, so that the store created by the
        // next store() call belongs to this test's folder and not to an earlier one.
        CCFileUtils::sharedFileUtils()->setWritablePath(m_home.path());
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        CCUserDefault::purgeSharedUserDefault();
        m_storage = m_home.at("storage/");
        m_served = m_home.at("served/");
        ASSERT_TRUE(UpdatePaths::makeDirectories(m_storage) && UpdatePaths::makeDirectories(m_served));
        writeFileBytes(m_storage + "data.txt", "old");
        store()->setStringForKey("current-version-code", "1.0");
        // Puts the installed version on disk, where a store loaded after a purge finds it; the
        // kill tests depend on that.
        store()->flush();
        writeFileBytes(m_served + "version.txt", kVersionWithPrefix);
        writeFileBytes(m_served + "error.html", "<html>not a package</html>");
        // The "dir/" entry has to come before "dir/a.txt": a file whose folder has no earlier
        // entry makes the update fail, as a case below shows. The unpacked files come to 1,048,576
        // + 5 + 3 = 1,048,584 bytes, which the size cap test relies on.
        ASSERT_TRUE(writeZip(m_served + "pkg.zip", {{"dir/", ""},
                                                    {"dir/a.txt", "alpha"},
                                                    {"data.txt", "new"},
                                                    {"noise.bin", randomBytes(1 << 20)}}));
        m_server = std::make_unique<TestHttpServer>(m_served);
        ASSERT_TRUE(m_server->isRunning());
        ScriptCalls::connect();
    }

    // Managers are locals of the tests, so they are gone by now and have released their handlers
    // while the stub engine was still there to record it. The alarm is cancelled last, so it also
    // covers stopping the server.
    void TearDown() override {
        ScriptCalls::disconnect();
        m_server.reset();
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        CCUserDefault::purgeSharedUserDefault();
        alarm(0);
    }

    std::unique_ptr<AssetsManagerEx> makeManager(const std::string& packagePath = "/files/pkg.zip",
                                                 const std::string& versionPath = "/files/version.txt") {
        auto manager = std::make_unique<AssetsManagerEx>(m_server->url(packagePath).c_str(),
                                                         m_server->url(versionPath).c_str(), m_storage.c_str());
        manager->registerScriptHandler(kHandler);
        return manager;
    }

    // Runs update() and the frames until it ended with success or an error.
    std::string runUpdate(AssetsManagerEx& manager) {
        // An outcome left by an earlier update in the same test would otherwise satisfy the wait
        // below as soon as the manager is idle.
        ScriptCalls::shared().calls.clear();
        manager.update();
        // Both conditions are needed: the outcome arrives through a frame, and callers start
        // another update on the same manager right after this returns, so it must be idle too.
        // Progress numbers do not count, as outcome() skips events that begin with a digit.
        bool ended = pumpUntil([&] { return !manager.isUpdating() && !ScriptCalls::shared().outcome().empty(); });
        return ended ? ScriptCalls::shared().outcome() : "no outcome";
    }

    void expectOldVersionInstalled() {
        EXPECT_EQ("old", readFileBytes(m_storage + "data.txt"));
        EXPECT_FALSE(UpdatePaths::exists(m_storage + "dir"));
        EXPECT_FALSE(UpdatePaths::exists(m_storage + ".qv-staging"));
        EXPECT_EQ("1.0", store()->getStringForKey("current-version-code"));
    }

    void expectNewVersionInstalled() {
        EXPECT_EQ("new", readFileBytes(m_storage + "data.txt"));
        EXPECT_EQ("alpha", readFileBytes(m_storage + "dir/a.txt"));
        // The stored version is the served one without its three leading bytes.
        EXPECT_EQ("2.0", store()->getStringForKey("current-version-code"));
        EXPECT_EQ("", store()->getStringForKey("downloaded-version-code"));
        EXPECT_FALSE(UpdatePaths::exists(m_storage + "zorvik-update-temp-package.zip"));
        EXPECT_FALSE(UpdatePaths::exists(m_storage + ".qv-staging"));
    }

    // Declared first and so destroyed last: the folder outlives the server that reads from it.
    ScratchDir m_home;
    std::string m_storage;
    std::string m_served;
    std::unique_ptr<TestHttpServer> m_server;
};

TEST_F(AssetsManagerTest, InstallsANewVersionAndPutsItInFrontOfTheSearchPaths) {
    auto manager = makeManager();
    ASSERT_EQ("success", runUpdate(*manager));
    expectNewVersionInstalled();
    EXPECT_TRUE(manager->GetIsDownLoadSuccess());
    ASSERT_FALSE(CCFileUtils::sharedFileUtils()->getSearchPaths().empty());
    EXPECT_EQ(m_storage, CCFileUtils::sharedFileUtils()->getSearchPaths().front());
    EXPECT_EQ(m_storage + "data.txt", CCFileUtils::sharedFileUtils()->fullPathForFilename("data.txt"));

    // One progress message per percent step, rising, never above 100.
    std::vector<int> percents;
    for (const std::string& event : ScriptCalls::shared().events()) {
        if (!event.empty() && isdigit(static_cast<unsigned char>(event[0]))) percents.push_back(std::stoi(event));
    }
    ASSERT_FALSE(percents.empty());
    // Strictly rising also rules out repeats, and it makes the last value the largest, so one
    // check against 100 covers the whole list.
    for (size_t i = 1; i < percents.size(); ++i) EXPECT_LT(percents[i - 1], percents[i]);
    EXPECT_LE(percents.back(), 100);

    // The same manager now finds 2.0 both installed and served. The check returns false at once,
    // but its message is delivered only by the frames pumped after it.
    ScriptCalls::shared().calls.clear();
    EXPECT_FALSE(manager->checkUpdate());
    pumpFrames(2);
    EXPECT_EQ("errorNoNewVersion", ScriptCalls::shared().outcome());
}

TEST_F(AssetsManagerTest, ComparesTheVersionAfterItsThreeBytePrefix) {
    struct Case {
        std::string body;
        std::string installed;
        bool newVersion;
    };
    // The first body has six bytes; without its first three it is "2.0", which equals the
    // installed version. The last case tells the two rules apart: if "abc" lost three bytes it
    // would be empty, match the empty installed version and wrongly count as no new version.
    const Case cases[] = {
        {kVersionWithPrefix, "2.0", false},
        {kVersionWithPrefix, "1.0", true},
        {"abc", "abc", false},  // exactly 3 bytes are compared unchanged
        {"abc", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        writeFileBytes(m_served + "version.txt", c.body);
        store()->setStringForKey("current-version-code", c.installed);
        // Emptied for each case, so that a storage folder found in front below was put there by
        // this check and not by the one before.
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        ScriptCalls::shared().calls.clear();
        auto manager = makeManager();
        EXPECT_EQ(c.newVersion, manager->checkUpdate());
        // Pumped in both cases: with a new version, this gives an unwanted message the chance to
        // arrive before the list is checked for being empty.
        pumpFrames(2);
        if (c.newVersion) {
            EXPECT_TRUE(ScriptCalls::shared().calls.empty());
        } else {
            EXPECT_EQ("errorNoNewVersion", ScriptCalls::shared().outcome());
            EXPECT_EQ(m_storage, CCFileUtils::sharedFileUtils()->getSearchPaths().front());
        }
    }
}

TEST_F(AssetsManagerTest, AVersionFileThatIsNotAnsweredWith200IsANetworkError) {
    for (const char* path : {"/files/missing.txt", "/status/500/version.txt", "/redirect/version.txt"}) {
        SCOPED_TRACE(path);
        auto manager = makeManager("/files/pkg.zip", path);
        EXPECT_EQ("errorNetwork", runUpdate(*manager));
        expectOldVersionInstalled();
    }
}

TEST_F(AssetsManagerTest, AStalledVersionServerFailsTheCheckWithinTheConnectionTimeout) {
    // The server sends half the version file and then nothing for a minute; a check that ignored the timeout would
    // hold the frame until the transfer library's low-speed limit, and the alarm ends the program first.
    alarm(20);
    auto manager = makeManager("/files/pkg.zip", "/hold/version.txt");
    manager->setConnectionTimeout(2);
    ScriptCalls::shared().calls.clear();
    EXPECT_FALSE(manager->checkUpdate());
    // A process has one alarm, so this replaces the 20 second limit, which is meant for the
    // blocking check alone; the wait below may take up to 30 seconds.
    alarm(240);
    EXPECT_TRUE(pumpUntil([] { return !ScriptCalls::shared().outcome().empty(); }));
    EXPECT_EQ("errorNetwork", ScriptCalls::shared().outcome());
    expectOldVersionInstalled();
}

TEST_F(AssetsManagerTest, APackageNotAnsweredWith200IsNeverKeptAndTheNextUpdateStillWorks) {
    struct Case {
        const char* path;
        const char* outcome;
    };
    const Case cases[] = {
        {"/files/missing.zip", "remoteFileNoFind"},
        {"/status/500/pkg.zip", "errorNetwork"},
        {"/redirect/pkg.zip", "errorNetwork"},
        {"/drop/pkg.zip", "errorNetwork"},  // the connection closes half way
    };
    // Each round uses a new manager on the same storage folder and store, so anything a failed
    // download left behind would show up in the next round or in the successful update after the
    // loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto manager = makeManager(c.path);
        EXPECT_EQ(c.outcome, runUpdate(*manager));
        expectOldVersionInstalled();
        EXPECT_FALSE(manager->GetIsDownLoadSuccess());
        EXPECT_FALSE(UpdatePaths::exists(m_storage + "zorvik-update-temp-package.zip"));
        EXPECT_EQ("", store()->getStringForKey("downloaded-version-code"));
    }
    auto manager = makeManager();
    EXPECT_EQ("success", runUpdate(*manager));
    expectNewVersionInstalled();
}

TEST_F(AssetsManagerTest, ABadPackageLeavesTheInstalledFilesAndIsFetchedAgainNextTime) {
    struct Case {
        const char* label;
        std::vector<ZipEntry> entries;
        std::function<void(const std::string& zipPath)> damage;
    };
    const std::string longName(600, 'n');
    // Each package starts with a valid data.txt, so finding "old" afterwards shows that good
    // entries are not installed ahead of a bad one. The cut at 100,000 bytes removes the central
    // directory, which a zip keeps at its end. The zeros are 8,388,608 bytes, far below the 1 GiB
    // cap, so it is the ratio that rejects them; deflate reaches little more than 1000 to 1, hence
    // level 9.
    std::vector<Case> cases = {
        {"parent entry", {{"data.txt", "new"}, {"../escaped.txt", "x"}}, nullptr},
        {"absolute entry", {{"data.txt", "new"}, {m_home.at("absolute.txt"), "x"}}, nullptr},
        {"inner parent entry", {{"data.txt", "new"}, {"dir/../../escaped.txt", "x"}}, nullptr},
        {"name over 511 bytes", {{"data.txt", "new"}, {longName, "x"}}, nullptr},
        {"file before its folder", {{"data.txt", "new"}, {"dir/a.txt", "alpha"}}, nullptr},
        {"truncated archive",
         {{"data.txt", "new"}, {"noise.bin", randomBytes(200000)}},
         [](const std::string& path) { truncate(path.c_str(), 100000); }},
        {"an entry expanding more than 1000 times", {{"data.txt", "new"}, {"zeros.bin", "", false, 8 << 20, 9}},
         nullptr},
        {"bad CRC",
         {{"data.txt", "new"}, {"crc.txt", "CONTENT-OF-A-STORED-ENTRY", true}},
         [](const std::string& path) {
             std::string bytes = readFileBytes(path);
             // The entry is stored, so its text appears in the archive as it is. Changing one
             // letter keeps the lengths valid and leaves the recorded CRC as the one thing that no
             // longer matches.
             bytes[bytes.find("CONTENT-OF")] = 'X';
             writeFileBytes(path, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(writeZip(m_served + "bad.zip", c.entries));
        if (c.damage) c.damage(m_served + "bad.zip");
        auto manager = makeManager("/files/bad.zip");
        EXPECT_EQ("errorUncompress", runUpdate(*manager));
        expectOldVersionInstalled();
        // Taken from the storage folder, both parent entries lead here:
        // "storage/dir/../../escaped.txt" goes up once to storage and once more to the home
        // folder.
        EXPECT_FALSE(UpdatePaths::exists(m_home.at("escaped.txt")));
        EXPECT_FALSE(UpdatePaths::exists(m_home.at("absolute.txt")));
        EXPECT_FALSE(UpdatePaths::exists(m_storage + "zorvik-update-temp-package.zip"));
        EXPECT_EQ("", store()->getStringForKey("downloaded-version-code"));
    }
    // The forgotten download is fetched again, and a second update starts a new worker.
    auto manager = makeManager("/files/bad.zip");
    EXPECT_EQ("errorUncompress", runUpdate(*manager));
    manager->setPackageUrl(m_server->url("/files/pkg.zip").c_str());
    EXPECT_EQ("success", runUpdate(*manager));
    expectNewVersionInstalled();
}

TEST_F(AssetsManagerTest, APackageOverTheUnpackedSizeCapIsAnUncompressError) {
    auto manager = makeManager();
    EXPECT_EQ(1ULL << 30, manager->getMaxUnpackedBytes());
    // 524,288 bytes is less than noise.bin alone, so the package is refused; the later cap of
    // 2,097,152 bytes has room for its 1,048,584. The second update runs on the same manager, so
    // the cap can be changed between updates.
    manager->setMaxUnpackedBytes(512 * 1024);
    EXPECT_EQ("errorUncompress", runUpdate(*manager));
    expectOldVersionInstalled();
    manager->setMaxUnpackedBytes(2 << 20);
    EXPECT_EQ("success", runUpdate(*manager));
    expectNewVersionInstalled();
}

TEST_F(AssetsManagerTest, APackageEntryThatWouldReplaceAFolderWithAFileIsRejectedBeforeAnythingMoves) {
    // The installed folder "clash" meets a package file of the same name. data.txt is listed
    // before it and must still be "old", which shows that the conflict is found before the first
    // file is replaced.
    UpdatePaths::makeDirectories(m_storage + "clash/");
    ASSERT_TRUE(writeZip(m_served + "clash.zip", {{"data.txt", "new"}, {"clash", "file"}}));
    auto manager = makeManager("/files/clash.zip");
    EXPECT_EQ("errorUncompress", runUpdate(*manager));
    expectOldVersionInstalled();
    EXPECT_TRUE(UpdatePaths::isDirectory(m_storage + "clash"));
}

TEST_F(AssetsManagerTest, AfterStopThreadNothingIsDeliveredAndTheNextUpdateStartsAfresh) {
    auto manager = makeManager("/slow/pkg.zip");
    manager->update();
    // Waits for a first message, so that the stop comes while the worker is downloading and not
    // before it has begun.
    ASSERT_TRUE(pumpUntil([] { return !ScriptCalls::shared().calls.empty(); }));
    manager->StopThread();
    EXPECT_EQ("1", store()->getStringForKey("current-version-code-stop"));
    // Counted with no frame in between, so a message that was already queued when the thread was
    // stopped would also raise the number and fail the test.
    size_t delivered = ScriptCalls::shared().calls.size();
    // Stopping does not mean idle at once: the worker may still be winding down, and the new
    // update below needs it finished.
    ASSERT_TRUE(pumpUntil([&] { return !manager->isUpdating(); }));
    pumpFrames(20);
    EXPECT_EQ(delivered, ScriptCalls::shared().calls.size());
    expectOldVersionInstalled();
    EXPECT_FALSE(UpdatePaths::exists(m_storage + "zorvik-update-temp-package.zip"));

    manager->setPackageUrl(m_server->url("/files/pkg.zip").c_str());
    EXPECT_EQ("success", runUpdate(*manager));
    EXPECT_EQ("0", store()->getStringForKey("current-version-code-stop"));
    expectNewVersionInstalled();
}

TEST_F(AssetsManagerTest, DestroyingTheManagerWhileTheWorkerDownloadsStopsAndJoinsIt) {
    auto manager = makeManager("/slow/pkg.zip");
    manager->update();
    ASSERT_TRUE(pumpUntil([] { return !ScriptCalls::shared().calls.empty(); }));
    manager.reset();
    size_t delivered = ScriptCalls::shared().calls.size();
    pumpFrames(20);
    EXPECT_EQ(delivered, ScriptCalls::shared().calls.size());
    // Exactly one release is expected: destroying the manager gives its handler back once, even
    // with a download under way.
    EXPECT_EQ(std::vector<int>{kHandler}, ScriptCalls::shared().released());
    expectOldVersionInstalled();
    EXPECT_FALSE(UpdatePaths::exists(m_storage + "zorvik-update-temp-package.zip"));
}

TEST_F(AssetsManagerTest, DestroyingTheManagerDropsItsQueuedMessages) {
    // Makes the installed version equal to the served one, so that checkUpdate() queues a message
    // without any download.
    store()->setStringForKey("current-version-code", "2.0");
    auto manager = makeManager();
    EXPECT_FALSE(manager->checkUpdate());  // errorNoNewVersion is now queued
    manager.reset();
    pumpFrames(5);
    EXPECT_TRUE(ScriptCalls::shared().calls.empty());
}

// Owns the manager and destroys it from inside the manager's own callback. The manager therefore
// must not touch its members once onError returns. The code is recorded in the delegate, which
// outlives the manager.
class DeletingDelegate : public AssetsManagerExDelegateProtocol {
public:
    std::unique_ptr<AssetsManagerEx> manager;
    std::vector<int> errors;
    void onError(AssetsManagerEx::ErrorCode code) override {
        errors.push_back(code);
        manager.reset();
    }
};

TEST_F(AssetsManagerTest, ADelegateMayDeleteTheManagerAndItsScriptHandlerIsThenNotCalled) {
    store()->setStringForKey("current-version-code", "2.0");
    DeletingDelegate delegate;
    delegate.manager = makeManager();
    delegate.manager->setDelegate(&delegate);
    EXPECT_FALSE(delegate.manager->checkUpdate());
    pumpFrames(3);
    EXPECT_EQ(std::vector<int>{AssetsManagerEx::kNoNewVersion}, delegate.errors);
    EXPECT_EQ(nullptr, delegate.manager);
    EXPECT_TRUE(ScriptCalls::shared().calls.empty());
}

TEST_F(AssetsManagerTest, ReplacingTheScriptHandlerReleasesTheEarlierOne) {
    auto manager = makeManager();
    manager->registerScriptHandler(8);
    manager->unregisterScriptHandler();
    manager->registerScriptHandler(9);
    manager.reset();
    // Registering 8 releases 7, unregistering releases 8, and destroying the manager releases 9.
    // The exact list also catches a handler released twice.
    EXPECT_EQ((std::vector<int>{kHandler, 8, 9}), ScriptCalls::shared().released());
}

TEST_F(AssetsManagerTest, UpdateDoesNothingWithoutAZipPackageUrl) {
    auto manager = makeManager("/files/package.tar");
    manager->update();
    pumpFrames(5);
    EXPECT_FALSE(manager->isUpdating());
    EXPECT_TRUE(ScriptCalls::shared().calls.empty());
}

TEST_F(AssetsManagerTest, TheKeyOfStopFollowsTheKeyOfVersion) {
    auto manager = makeManager();
    // The old "1" is planted first, so the "0" read below must have been written by
    // setKeyOfVersion().
    store()->setStringForKey("v-stop", "1");
    manager->setKeyOfVersion("v");
    EXPECT_STREQ("v", manager->getKeyOfVersion());
    EXPECT_EQ("0", store()->getStringForKey("v-stop"));
    CCUserDefault::purgeSharedUserDefault();  // flushed: a fresh load sees it
    EXPECT_EQ("0", store()->getStringForKey("v-stop"));
}

// A child process runs the update and is killed at a chosen point; the restarted parent must still run the old
// version untouched, and its own update must complete.
struct KillCase {
    const char* label;
    const char* packagePath;
    const char* marker;  // relative to the home folder; the kill comes once it exists
};

// Big enough that unpacking it takes a while, small once compressed.
const size_t kZerosBytes = size_t(128) << 20;

// Takes the whole setup of AssetsManagerTest; WithParamInterface adds GetParam() without bringing
// in a second ::testing::Test base.
class AssetsManagerKillTest : public AssetsManagerTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(AssetsManagerKillTest, AKilledUpdateLeavesTheOldVersionAndTheNextOneCompletes) {
    const KillCase& point = GetParam();
    // zeros.bin comes last, so the other files are already unpacked when it appears. It keeps the
    // default fast deflate level, because zeros packed at level 9 are refused for expanding more
    // than 1000 times.
    ASSERT_TRUE(writeZip(m_served + "big.zip", {{"dir/", ""},
                                                {"dir/a.txt", "alpha"},
                                                {"data.txt", "new"},
                                                {"zeros.bin", "", false, kZerosBytes}}));
    std::string marker = m_home.at(point.marker);
    // Forked after SetUp(), so parent and child share the scratch folder and the running server.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto manager = makeManager(point.packagePath);
        manager->update();
        pumpUntil([] { return false; }, 60);
        // _exit runs no destructors. A normal return would remove the scratch folder and stop the
        // server while the parent still uses both.
        _exit(0);
    }
    bool reached = pumpUntil([&] { return UpdatePaths::exists(marker); }, 60);
    // Killed and reaped before anything is asserted, so a failed test leaves no child running or
    // waiting to be collected.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(reached) << "the child never reached " << point.marker;
    // A child that had already left through _exit(0) would not count as signalled, and the test
    // would not have interrupted anything.
    ASSERT_TRUE(WIFSIGNALED(status));

    CCUserDefault::purgeSharedUserDefault();  // the restarted process loads what the child flushed
    // Created before the files are checked: the kill during unpacking leaves .qv-staging behind,
    // and expectOldVersionInstalled() requires it gone, so making a manager has to clear it.
    auto manager = makeManager("/files/big.zip");
    expectOldVersionInstalled();
    EXPECT_EQ("success", runUpdate(*manager));
    expectNewVersionInstalled();
    struct stat info;
    ASSERT_EQ(0, stat((m_storage + "zeros.bin").c_str(), &info));
    // The full 134,217,728 bytes show that a partly unpacked file from the killed run was not
    // taken over.
    EXPECT_EQ(kZerosBytes, static_cast<size_t>(info.st_size));
}

// The label becomes the end of the test name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kills, AssetsManagerKillTest,
                         ::testing::Values(KillCase{"download", "/hold/big.zip", "served/held.marker"},
                                           KillCase{"unpacking", "/files/big.zip",
                                                    "storage/.qv-staging/files/zeros.bin"}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.label); });

}  // namespace

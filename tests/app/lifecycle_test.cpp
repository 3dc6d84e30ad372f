/*
 * Calls the app delegate's background, foreground and terminate callbacks directly and checks what
 * they do to the director, the audio engine and the notification centre, and in what order. An
 * observer registered with the shared centre takes a snapshot of the director, the audio journal
 * and the log whenever a notification arrives, so the order of the steps inside a callback can be
 * read from it afterwards. The director, the engine and the centre are shared between tests, so
 * the fixture starts the animation and clears the journal beforehand and purges the director and
 * the centre afterwards.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCNotificationCenter.h"
#include "CCObject.h"
#include "SimpleAudioEngine.h"
#include "TestSupport.h"
#include "app/AppDelegate.h"

namespace {

// What each lifecycle notification saw when it was posted: its name, the director's state and the audio calls made
// so far.
struct Post {
    std::string name;
    bool directorPaused;
    bool animating;
    // Held by value, so audio calls journalled after the post do not show up here.
    std::deque<std::string> audio;
    // A count is enough to tell whether a line was logged before the post or after it.
    size_t logLines;
};

// The notification centre hands an observer no name, so each name has a selector of its own.
class LifecycleObserver : public CCObject {
public:
    explicit LifecycleObserver(const LogCapture& log) : m_log(log)
    {
        CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, callfuncO_selector(LifecycleObserver::background), "APP_ENTER_BACKGROUND", nullptr);
        centre->addObserver(this, callfuncO_selector(LifecycleObserver::foreground), "APP_ENTER_FOREGROUND", nullptr);
        centre->addObserver(this, callfuncO_selector(LifecycleObserver::terminate), "APP_WILL_TERMINATE", nullptr);
    }
    ~LifecycleObserver() override { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }

    const std::vector<Post>& posts() const { return m_posts; }
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const Post& post : m_posts) all.push_back(post.name);
        return all;
    }

private:
    void background(CCObject*) { record("APP_ENTER_BACKGROUND"); }
    void foreground(CCObject*) { record("APP_ENTER_FOREGROUND"); }
    void terminate(CCObject*) { record("APP_WILL_TERMINATE"); }
    void record(const std::string& name)
    {
        CCDirector* director = CCDirector::sharedDirector();
        m_posts.push_back({name, director->isPaused(), director->isAnimating(),
                           SimpleAudioEngine::sharedEngine()->journal(), m_log.lines().size()});
    }

    const LogCapture& m_log;
    std::vector<Post> m_posts;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The animation runs at the start, so a test that needs it stopped has to stop it itself.
        CCDirector::sharedDirector()->startAnimation();
        SimpleAudioEngine::sharedEngine()->clearJournal();
    }
    void TearDown() override
    {
        CCDirector::purgeSharedDirector();
        CCNotificationCenter::purgeNotificationCenter();
    }

    static std::deque<std::string> audio() { return SimpleAudioEngine::sharedEngine()->journal(); }

    // Members are built in this order and destroyed in reverse; the observer keeps a reference to
    // m_log, so m_log must stay ahead of it.
    LogCapture m_log;
    AppDelegate m_app;
    LifecycleObserver m_observer{m_log};
};

TEST_F(LifecycleTest, BackgroundTwiceThenForegroundActsOnceEach)
{
    m_app.applicationDidEnterBackground();
    // The repeat must add nothing: a second post or a second "pauseMusic" would fail the exact
    // comparisons below.
    m_app.applicationDidEnterBackground();
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());
    m_app.applicationWillEnterForeground();
    m_app.applicationWillEnterForeground();

    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(m_observer.names(), (std::vector<std::string>{"APP_ENTER_BACKGROUND", "APP_ENTER_FOREGROUND"}));
    EXPECT_EQ(audio(),
              (std::deque<std::string>{"pauseMusic", "pauseAllEffects", "resumeMusic", "resumeAllEffects"}));
}

TEST_F(LifecycleTest, BackgroundPostsBetweenPausingTheDirectorAndTheAudio)
{
    m_app.applicationDidEnterBackground();
    // An ASSERT, because reading posts()[0] from an empty vector would be undefined.
    ASSERT_EQ(m_observer.posts().size(), 1u);
    const Post& post = m_observer.posts()[0];
    EXPECT_TRUE(post.directorPaused);
    // A paused director together with an empty journal places the post between the two steps.
    EXPECT_TRUE(post.audio.empty());
    // The frame animation is left running.
    EXPECT_TRUE(CCDirector::sharedDirector()->isAnimating());
}

TEST_F(LifecycleTest, ForegroundPostsLastAfterResumingEverything)
{
    m_app.applicationDidEnterBackground();
    // Going to the background does not stop the animation, so it is stopped by hand; otherwise the
    // check on animating below would pass even if the foreground call restarted nothing.
    CCDirector::sharedDirector()->stopAnimation();
    m_app.applicationWillEnterForeground();
    ASSERT_EQ(m_observer.posts().size(), 2u);
    // Index 0 is the background post made on the way here.
    const Post& post = m_observer.posts()[1];
    EXPECT_FALSE(post.directorPaused);
    EXPECT_TRUE(post.animating);
    // Equal journals mean that no audio call came after the post.
    EXPECT_EQ(post.audio, audio());
    EXPECT_EQ(post.audio.back(), "resumeAllEffects");
}

TEST_F(LifecycleTest, ForegroundWithoutBackgroundDoesNothing)
{
    // With the animation stopped, a foreground call that acted by mistake would also show up as a
    // restart.
    CCDirector::sharedDirector()->stopAnimation();
    m_app.applicationWillEnterForeground();
    EXPECT_TRUE(m_observer.posts().empty());
    EXPECT_FALSE(CCDirector::sharedDirector()->isAnimating());
    EXPECT_TRUE(audio().empty());
}

TEST_F(LifecycleTest, BackgroundWhileAlreadyPausedDoesNothing)
{
    // The pause does not come from the delegate here, yet it has the same effect as an earlier
    // background call: no post and no audio call.
    CCDirector::sharedDirector()->pause();
    m_app.applicationDidEnterBackground();
    EXPECT_TRUE(m_observer.posts().empty());
    EXPECT_TRUE(audio().empty());
}

TEST_F(LifecycleTest, TerminateLogsOneLineThenPosts)
{
    const size_t before = m_log.lines().size();
    m_app.applicationWillTerminate();
    ASSERT_EQ(m_observer.names(), (std::vector<std::string>{"APP_WILL_TERMINATE"}));
    // One line more at the time of the post and still one more at the end, so the line is written
    // before the post and none follows it.
    EXPECT_EQ(m_observer.posts()[0].logLines, before + 1);
    EXPECT_EQ(m_log.lines().size(), before + 1);
}

}  // namespace

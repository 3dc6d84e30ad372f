/*
 * Exercises the game-facing audio engine through its shared instance: music control, effect ids
 * and states, volumes, loading and missing files. SetUp points the resource root at the test
 * sounds and empties the journal, and TearDown ends the engine, so no test inherits sounds or
 * volumes from another. The journal is the main witness, since the silent backend gives nothing to
 * hear: comparing it shows which calls were carried out and in which order, and an empty one shows
 * that calls were refused. Effects are handled by nonzero ids, with 0 returned when nothing could
 * be played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

#include "CCFileUtils.h"
#include "SimpleAudioEngine.h"
#include "TestSupport.h"

namespace {

// Has the type that journal() compares with, so a test can check a whole run in one EXPECT_EQ.
typedef std::deque<std::string> Journal;

// Sounds live under res/snd/ as in the game; the tests run with SDL's dummy driver, so the silent backend plays.
class SimpleAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before sharedEngine(), because SDL picks its driver from this variable when
        // audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        CCFileUtils::sharedFileUtils()->setResourceRoot(testDataPath("audio"));
        audio = SimpleAudioEngine::sharedEngine();
        // Stops the test at once if a real device was opened, as the expectations are written for
        // the silent backend.
        ASSERT_FALSE(audio->isAudible());
        audio->clearJournal();
    }
    void TearDown() override
    {
        // The pointer in audio is stale after this; the next use has to fetch the engine again
        // with sharedEngine().
        SimpleAudioEngine::end();
        CCFileUtils::purgeFileUtils();
    }

    SimpleAudioEngine* audio = nullptr;
};

TEST_F(SimpleAudioEngineTest, MusicPlaysPausesResumesRewindsAndStops)
{
    audio->playBackgroundMusic("res/snd/beep.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->rewindBackgroundMusic();  // the track was kept, so rewind starts it again
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Leaving out the loop argument plays the track once, as the last journal line shows.
    audio->playBackgroundMusic("res/snd/chime.wav");
    EXPECT_EQ(audio->journal(), (Journal{"playMusic res/snd/beep.wav loop", "pauseMusic", "resumeMusic", "stopMusic",
                                         "rewindMusic", "playMusic res/snd/chime.wav once"}));
}

TEST_F(SimpleAudioEngineTest, ReleasedMusicCannotBeRewoundAndResumeNeedsAPause)
{
    audio->playBackgroundMusic("res/snd/beep.wav", true);
    audio->resumeBackgroundMusic();  // not paused: stays as it is
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // With true the track itself is let go, so neither resume nor rewind has anything to start. A
    // plain stop keeps it for rewind.
    audio->stopBackgroundMusic(true);
    audio->resumeBackgroundMusic();
    audio->rewindBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

// The application's background and foreground events pause and resume music and every effect.
TEST_F(SimpleAudioEngineTest, PauseAllAndResumeAllCoverMusicAndEveryEffect)
{
    audio->playBackgroundMusic("res/snd/beep.wav", true);
    unsigned int looping = audio->playEffect("res/snd/beep.wav", true);
    unsigned int once = audio->playEffect("res/snd/chime.wav");
    ASSERT_NE(looping, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(looping, once);
    // Paused on its own before the pause of all. The later resumeAllEffects starts it too, so an
    // individual pause is not remembered across the pair.
    audio->pauseEffect(once);

    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getEffectState(looping), SimpleAudioEngine::kEffectPaused);
    EXPECT_EQ(audio->getEffectState(once), SimpleAudioEngine::kEffectPaused);

    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getEffectState(looping), SimpleAudioEngine::kEffectPlaying);
    EXPECT_EQ(audio->getEffectState(once), SimpleAudioEngine::kEffectPlaying);
    // The ids are handed out by the engine, so the expected lines are built from the values
    // actually returned.
    std::string l = std::to_string(looping), o = std::to_string(once);
    EXPECT_EQ(audio->journal(),
              (Journal{"playMusic res/snd/beep.wav loop", "playEffect " + l + " res/snd/beep.wav loop",
                       "playEffect " + o + " res/snd/chime.wav once", "pauseEffect " + o, "pauseMusic",
                       "pauseAllEffects", "resumeMusic", "resumeAllEffects"}));
}

TEST_F(SimpleAudioEngineTest, StoppedAndUnknownEffectsIgnoreFurtherCalls)
{
    // Playing one file twice gives two independent ids, so stopping the first leaves the second
    // running.
    unsigned int a = audio->playEffect("res/snd/beep.wav");
    unsigned int b = audio->playEffect("res/snd/beep.wav");
    audio->stopEffect(a);
    EXPECT_EQ(audio->getEffectState(a), SimpleAudioEngine::kEffectStopped);
    EXPECT_EQ(audio->getEffectState(b), SimpleAudioEngine::kEffectPlaying);
    audio->clearJournal();
    // Three kinds of dead id: one already stopped, the 0 of a failed play, and one that was not
    // handed out. They read as stopped, and calls on them leave no journal line.
    for (unsigned int id : {a, 0u, 9999u}) {
        audio->pauseEffect(id);
        audio->resumeEffect(id);
        audio->stopEffect(id);
        EXPECT_EQ(audio->getEffectState(id), SimpleAudioEngine::kEffectStopped);
    }
    EXPECT_TRUE(audio->journal().empty());
    audio->stopAllEffects();
    EXPECT_EQ(audio->getEffectState(b), SimpleAudioEngine::kEffectStopped);
    // Were an id reused, a caller still holding the old one could stop a sound it did not start.
    EXPECT_NE(audio->playEffect("res/snd/beep.wav"), b);  // ids are not reused
}

TEST_F(SimpleAudioEngineTest, VolumesAreClampedToTheUnitRange)
{
    struct Case {
        float given;
        float kept;
    } cases[] = {{-0.5f, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        audio->setBackgroundMusicVolume(c.given);
        audio->setEffectsVolume(c.given);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(audio->getEffectsVolume(), c.kept) << c.given;
    }
    EXPECT_EQ(audio->journal()[2], "musicVolume 0.25");
    EXPECT_EQ(audio->journal()[7], "effectsVolume 1.00");
}

TEST_F(SimpleAudioEngineTest, MissingFilesLogAndChangeNothing)
{
    // Music is started first to prove that a failed request for another track does not interrupt
    // it.
    audio->playBackgroundMusic("res/snd/beep.wav", true);
    audio->clearJournal();
    LogCapture log;
    const char* paths[] = {"res/snd/nothing.mp3", "", nullptr};
    for (const char* path : paths) {
        EXPECT_EQ(audio->playEffect(path), 0u);
        audio->playBackgroundMusic(path, true);
        audio->preloadEffect(path);
        audio->preloadBackgroundMusic(path);
        audio->unloadEffect(path);
    }
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->journal().empty());
    EXPECT_TRUE(log.contains("SimpleAudioEngine: playEffect: no sound file \"res/snd/nothing.mp3\""));
    EXPECT_TRUE(log.contains("SimpleAudioEngine: playBackgroundMusic without a file name"));
    // Three paths times five calls, with one log line for each failure.
    EXPECT_EQ(log.lines().size(), 15u);
}

// The desktop player gives the project folder as it was typed, often relative to the working directory.
TEST_F(SimpleAudioEngineTest, FindsSoundsUnderARelativeResourceRoot)
{
    const std::string relative = std::filesystem::relative(testDataPath("audio")).string();
    // Guards the test itself: with an absolute path it would pass without trying the relative
    // case.
    ASSERT_FALSE(CCFileUtils::isAbsolutePath(relative));
    // Replaces the absolute root from SetUp in the running engine, so sounds must be looked up
    // under the root in force at the time of the call.
    CCFileUtils::sharedFileUtils()->setResourceRoot(relative);
    EXPECT_NE(audio->playEffect("res/snd/beep.wav"), 0u);
    audio->playBackgroundMusic("res/snd/chime.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, PlayingOneEffectTooManyStopsTheOldest)
{
    unsigned int first = audio->playEffect("res/snd/beep.wav", true);
    unsigned int second = audio->playEffect("res/snd/beep.wav", true);
    // Starts at 2 because two effects already play, which brings the number to exactly
    // kMaxEffects; the limit itself is still allowed.
    for (unsigned int i = 2; i < SimpleAudioEngine::kMaxEffects; ++i) audio->playEffect("res/snd/chime.wav");
    EXPECT_EQ(audio->getEffectState(first), SimpleAudioEngine::kEffectPlaying);
    // One past the limit: the new effect gets its place and the first one loses it, while the
    // second keeps playing.
    unsigned int extra = audio->playEffect("res/snd/chime.wav");
    EXPECT_EQ(audio->getEffectState(first), SimpleAudioEngine::kEffectStopped);
    EXPECT_EQ(audio->getEffectState(second), SimpleAudioEngine::kEffectPlaying);
    EXPECT_EQ(audio->getEffectState(extra), SimpleAudioEngine::kEffectPlaying);
}

TEST_F(SimpleAudioEngineTest, UnloadingAnEffectStopsOnlyItsOwnSounds)
{
    // Both sounds loop, so the stopped state checked below cannot come from a sound that ran out.
    unsigned int beep = audio->playEffect("res/snd/beep.wav", true);
    unsigned int chime = audio->playEffect("res/snd/chime.wav", true);
    audio->unloadEffect("res/snd/beep.wav");
    EXPECT_EQ(audio->getEffectState(beep), SimpleAudioEngine::kEffectStopped);
    EXPECT_EQ(audio->getEffectState(chime), SimpleAudioEngine::kEffectPlaying);
}

TEST_F(SimpleAudioEngineTest, JournalKeepsOnlyTheNewestLines)
{
    // Ten lines too many, plus the stop line below, so eleven have to be dropped from the front
    // while the newest stays at the back. It also shows that pausing all effects is journaled when
    // none are playing.
    for (size_t i = 0; i < SimpleAudioEngine::kJournalLength + 10; ++i) audio->pauseAllEffects();
    audio->stopAllEffects();
    EXPECT_EQ(audio->journal().size(), SimpleAudioEngine::kJournalLength);
    EXPECT_EQ(audio->journal().back(), "stopAllEffects");
}

TEST_F(SimpleAudioEngineTest, EndStartsAfresh)
{
    // Music and a changed volume give the old engine state that would show up in the new one if
    // end() left anything behind.
    audio->playBackgroundMusic("res/snd/beep.wav", true);
    audio->setEffectsVolume(0.5f);
    SimpleAudioEngine::end();
    audio = SimpleAudioEngine::sharedEngine();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The 0.5 set above is gone: a new engine starts at full volume.
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_TRUE(audio->journal().empty());
}

}  // namespace

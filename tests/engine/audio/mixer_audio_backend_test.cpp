/*
 * Drives the SDL mixer backend directly: effects as numbered voices, one music track, and the
 * refusal of files it cannot decode. The fixture opens a new backend for a test and skips the test
 * if no driver opens. The voice number that playEffect returns is handed back to pause, resume,
 * stop or query that sound, and a negative number means it did not start. Sound is consumed in
 * real time, so the end of a voice has to be waited for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "MixerAudioBackend.h"
#include "TestSupport.h"

namespace {

// The mixer backend for real, on SDL's dummy driver: it consumes the sound at playback speed without a device.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // whatever the machine has, the test never makes a sound
        // The argument accepts the dummy driver; SDL reads the variable above when its audio
        // starts, so it has to be set first.
        mixer = MixerAudioBackend::open(true);
        if (!mixer) GTEST_SKIP() << "SDL opened no audio driver at all";
    }

    static std::string sound(const char* name) { return testDataPath(std::string("audio/res/snd/") + name); }

    std::unique_ptr<MixerAudioBackend> mixer;
};

TEST_F(MixerAudioBackendTest, DummyDriverCountsAsNoDeviceUnlessAccepted)
{
    mixer.reset();  // SDL audio allows one open device
    EXPECT_EQ(MixerAudioBackend::open(false), nullptr);
}

TEST_F(MixerAudioBackendTest, UndecodableFilesAreRefusedWithALogLine)
{
    LogCapture log;
    // Loading and playing are tried separately because playing a file that was not loaded before
    // has to decode it too.
    EXPECT_FALSE(mixer->loadEffect(sound("broken.wav")));
    EXPECT_LT(mixer->playEffect(sound("broken.wav"), false), 0);
    EXPECT_FALSE(mixer->loadMusic(sound("broken.wav")));
    EXPECT_FALSE(mixer->playMusic(sound("broken.wav"), true));
    EXPECT_TRUE(log.contains("MixerAudioBackend: cannot decode"));
}

TEST_F(MixerAudioBackendTest, VoicesPauseResumeStopAndEndByThemselves)
{
    // The looping voice cannot end on its own, so the pause and stop checks do not race against
    // its length; the one-shot voice covers a natural end.
    int looping = mixer->playEffect(sound("beep.wav"), true);
    int once = mixer->playEffect(sound("chime.wav"), false);
    ASSERT_GE(looping, 0);
    ASSERT_GE(once, 0);
    EXPECT_NE(looping, once);
    mixer->pauseVoice(looping);
    EXPECT_TRUE(mixer->isVoiceActive(looping));  // paused still counts
    mixer->resumeVoice(looping);
    mixer->stopVoice(looping);
    EXPECT_FALSE(mixer->isVoiceActive(looping));

    // A quarter of a second of sound; the bound only keeps a broken driver from hanging the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer->isVoiceActive(once) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(mixer->isVoiceActive(once));
    // These numbers lie just outside the valid voices on either side: stopping them must do
    // nothing and they read as inactive.
    for (int bad : {-1, MixerAudioBackend::kChannels}) {
        mixer->stopVoice(bad);
        EXPECT_FALSE(mixer->isVoiceActive(bad));
    }
}

TEST_F(MixerAudioBackendTest, UnloadingAnEffectHaltsItsVoicesFirst)
{
    int beep = mixer->playEffect(sound("beep.wav"), true);
    int chime = mixer->playEffect(sound("chime.wav"), true);
    // A playing voice reads from the loaded sound, so it has to halt before that sound is freed.
    // The chime, a different file, must go on.
    mixer->unloadEffect(sound("beep.wav"));
    EXPECT_FALSE(mixer->isVoiceActive(beep));
    EXPECT_TRUE(mixer->isVoiceActive(chime));
    EXPECT_GE(mixer->playEffect(sound("beep.wav"), false), 0);  // loads again
}

TEST_F(MixerAudioBackendTest, PreloadingTheNextTrackKeepsTheCurrentOnePlaying)
{
    ASSERT_TRUE(mixer->playMusic(sound("beep.wav"), true));
    // Loading must not disturb the track being heard; the switch to the chime comes with the
    // playMusic call that follows.
    ASSERT_TRUE(mixer->loadMusic(sound("chime.wav")));
    EXPECT_TRUE(mixer->isMusicActive());
    ASSERT_TRUE(mixer->playMusic(sound("chime.wav"), true));
    EXPECT_TRUE(mixer->isMusicActive());
    mixer->pauseMusic();
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicActive());
    mixer->stopMusic(true);
    EXPECT_FALSE(mixer->isMusicActive());
    // Playing by path still works after stopMusic(true).
    EXPECT_TRUE(mixer->playMusic(sound("beep.wav"), false));
}

}  // namespace

// The two GIF sprites on the headless GL view: textures and sprite frames under their keys, frame switching by
// time, slow frames, scheduling, and what each draws.
#include <gtest/gtest.h>

#include <fstream>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestContext.h"
#include "GifTestSupport.h"
#include "TestSupport.h"
#include "sources/plugin/Gif/CacheGif.h"
#include "sources/plugin/Gif/GIFMovie.h"
#include "sources/plugin/Gif/InstantGif.h"

namespace {

const std::vector<std::array<uint8_t, 3>> kPalette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
// These match palette entries 0 to 2, the ones writeGif cycles through, so a drawn colour tells
// which frame is shown.
const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kGreen = {0, 255, 0, 255};
const ccColor4B kBlue = {0, 0, 255, 255};

// A 4 x 2 GIF of solid red, green, blue... frames with the given delays (hundredths of a second), written to the
// test's temporary folder.
std::string writeGif(const std::string& name, std::initializer_list<int> delays)
{
    RawGif gif;
    gif.width = 4, gif.height = 2, gif.globalMap = kPalette;
    uint8_t index = 0;
    for (int delay : delays) gif.frames.push_back(giftest::solidFrame(0, 0, 4, 2, index++ % 3, delay));
    const std::vector<uint8_t> bytes = giftest::encode(gif);
    const std::string path = giftest::scratchDir() + "/" + name;
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // sprite reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

class GifSpriteTest : public GLTest {
protected:
    // The centre pixel of the sprite drawn 32 times larger in the middle of the view.
    static ccColor4B shown(CCSprite* sprite)
    {
        // Clearing first keeps the pixels of a sprite drawn earlier from passing for this one.
        glClear(GL_COLOR_BUFFER_BIT);
        sprite->setPosition(CCPoint(128, 128));
        // 4 x 2 becomes 128 x 64, centred on (128, 128), so the pixel read lies well inside the
        // sprite.
        sprite->setScale(32);
        // Visiting the sprite directly draws it without a running scene.
        sprite->visit();
        return pixelAt(128, 128);
    }

    static bool showsFrame(CacheGif* gif, int index)
    {
        CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(gif->getGifFrameName(index).c_str());
        // A key with no sprite frame counts as not shown.
        return frame && gif->isFrameDisplayed(frame);
    }
};

TEST_F(GifSpriteTest, CacheGifRegistersATextureAndASpriteFramePerFrame)
{
    const std::string path = writeGif("cached.gif", {10, 10, 20});
    CacheGif* gif = CacheGif::create(path.c_str());
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->getFrameCount(), 3);
    // 100 + 100 + 200 ms.
    EXPECT_EQ(gif->getDuration(), 400u);
    EXPECT_TRUE(gif->getContentSize().equals(CCSize(4, 2)));
    for (int i = 0; i < 3; ++i) {
        const std::string key = path + "_" + std::to_string(i);
        EXPECT_EQ(gif->getGifFrameName(i), key);
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->textureForKey(key.c_str());
        ASSERT_NE(texture, nullptr) << key;
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(key.c_str());
        ASSERT_NE(frame, nullptr) << key;
        // The sprite frame must use the cached texture itself, not a second copy of the same
        // pixels.
        EXPECT_EQ(frame->getTexture(), texture);
    }
    EXPECT_TRUE(showsFrame(gif, 0));
    EXPECT_TRUE(colorNear(shown(gif), kRed));

    // A second player of the same name finds the textures in the cache.
    CacheGif* again = CacheGif::create(path.c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTexture(), gif->getTexture());

    // A name given to create takes the place of the path in the keys, so the last of the three
    // frames is found under hero_2.
    CacheGif* named = CacheGif::create(path.c_str(), "hero");
    ASSERT_NE(named, nullptr);
    EXPECT_NE(CCTextureCache::sharedTextureCache()->textureForKey("hero_2"), nullptr);
}

TEST_F(GifSpriteTest, CacheGifShowsTheFrameThePlayTimeFallsIn)
{
    // 100, 100 and 200 ms: frame 1 at 150 ms, frame 2 up to 400 ms, frame 0 again after it.
    CacheGif* gif = CacheGif::create(writeGif("timed.gif", {10, 10, 20}).c_str());
    ASSERT_NE(gif, nullptr);
    struct Step {
        unsigned int advance;
        int index;
        ccColor4B color;
    };
    // Advances add up to play times of 150, 400, 401, 500 and 501 ms. 400 is the inclusive end of
    // frame 2. After the wrap, 500 is 100 ms into the loop, still frame 0, and 501 moves on to
    // frame 1.
    const Step steps[] = {{150, 1, kGreen}, {250, 2, kBlue}, {1, 0, kRed}, {99, 0, kRed}, {1, 1, kGreen}};
    for (const Step& s : steps) {
        gif->updateGif(s.advance);
        EXPECT_EQ(gif->getCurrentIndex(), s.index);
        EXPECT_TRUE(showsFrame(gif, s.index));
        EXPECT_TRUE(colorNear(shown(gif), s.color));
    }
}

TEST_F(GifSpriteTest, SlowFramesSpanningWholeLoopsStillLandOnAFrame)
{
    // Two 50 ms frames played at 4 fps: each step is more than two loops.
    CacheGif* gif = CacheGif::create(writeGif("slow.gif", {5, 5}).c_str());
    ASSERT_NE(gif, nullptr);
    const unsigned int steps[] = {250, 260, 45};  // 50, 10 and 55 ms into the loop
    // 50 ms is the inclusive end of frame 0, so the first step stays there although it passed
    // frame 1 twice.
    const int expected[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        gif->updateGif(steps[i]);
        EXPECT_EQ(gif->getCurrentIndex(), expected[i]) << "step " << i;
    }
}

TEST_F(GifSpriteTest, FrameTimesOverASecondAreDroppedAndFractionsCarried)
{
    CacheGif* gif = CacheGif::create(writeGif("halves.gif", {50, 50}).c_str());  // 500 and 500 ms
    ASSERT_NE(gif, nullptr);
    // Were both pauses counted, 2510 ms would be 510 ms into the loop, which is frame 1.
    gif->update(1.5f);
    gif->update(1.01f);
    EXPECT_EQ(gif->getCurrentIndex(), 0) << "pauses do not advance the animation";
    // 31 frames at 60 fps are 516.7 ms: frame 1. Dropping each frame's fraction would give 496 ms, frame 0.
    for (int i = 0; i < 31; ++i) gif->update(1.0f / 60);
    EXPECT_EQ(gif->getCurrentIndex(), 1);
}

// Counts the per-frame calls that the scheduler makes.
template <typename Gif>
struct Counting : Gif {
    int calls = 0;
    // The count rises only when the scheduled update reaches updateGif through its virtual call.
    void updateGif(unsigned int ms) override
    {
        ++calls;
        Gif::updateGif(ms);
    }
};

TEST_F(GifSpriteTest, OnlyAnimatedGifsAreScheduled)
{
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    for (bool animated : {false, true}) {
        const std::string path = animated ? writeGif("two.gif", {10, 10}) : writeGif("one.gif", {10});
        // create would build the plain class, so the counting ones are made with new and init, and
        // the test owns a reference to each.
        auto* cached = new Counting<CacheGif>();
        auto* instant = new Counting<InstantGif>();
        ASSERT_TRUE(cached->init(path.c_str()));
        ASSERT_TRUE(instant->init(path.c_str()));
        // The nodes are in no running scene, so onEnter is called by hand; scheduled updates stay
        // paused until then.
        cached->onEnter();
        instant->onEnter();
        // Three steps of 50 ms, each under the one-second limit above which a step is dropped.
        for (int i = 0; i < 3; ++i) scheduler->update(0.05f);
        EXPECT_EQ(cached->calls > 0, animated) << path;
        EXPECT_EQ(instant->calls > 0, animated) << path;
        for (CCNode* node : {static_cast<CCNode*>(cached), static_cast<CCNode*>(instant)}) {
            node->onExit();
            // cleanup takes the node off the scheduler before the test gives up its reference, so
            // a later scheduler step cannot call it.
            node->cleanup();
            node->release();
        }
    }
}

TEST_F(GifSpriteTest, InstantGifRedrawsOneTextureOfItsOwnThatLeavesWithIt)
{
    const std::string path = writeGif("instant.gif", {10, 10, 20});
    InstantGif* first = InstantGif::create(path.c_str());
    InstantGif* second = InstantGif::create(path.c_str());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two players of one file get consecutive numbers, which keeps their keys, and so their
    // textures, apart.
    EXPECT_EQ(second->getInstanceNumber(), first->getInstanceNumber() + 1);
    const std::string key = path + "_instant_" + std::to_string(first->getInstanceNumber());
    EXPECT_EQ(first->getGifFrameName(2), key) << "one key whatever the frame";
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(cache->textureForKey(key.c_str()), first->getTexture());
    EXPECT_TRUE(colorNear(shown(first), kRed));

    CCTexture2D* before = first->getTexture();
    first->updateGif(50);
    EXPECT_EQ(first->getTexture(), before) << "still frame 0: nothing is uploaded";
    first->updateGif(100);
    // At 150 ms frame 1 is due. Its pixels arrive in a new texture object that replaces the old
    // one under the same key. The old pointer is compared but not followed, since that texture may
    // be gone.
    EXPECT_NE(first->getTexture(), before);
    EXPECT_EQ(cache->textureForKey(key.c_str()), first->getTexture());
    EXPECT_TRUE(colorNear(shown(first), kGreen));
    first->updateGif(251);  // 401 ms: back to frame 0, composited afresh
    EXPECT_TRUE(colorNear(shown(first), kRed));

    // The extra reference carries the sprite past the pop, so that the release below is the one
    // that destroys it.
    first->retain();
    CCPoolManager::sharedPoolManager()->pop();
    first->release();
    EXPECT_EQ(cache->textureForKey(key.c_str()), nullptr) << "the texture leaves the cache with its instance";
}

TEST_F(GifSpriteTest, FramesSurviveALostContext)
{
    CacheGif* cached = CacheGif::create(writeGif("lost.gif", {10, 10}).c_str());
    InstantGif* instant = InstantGif::create(writeGif("lost-instant.gif", {10, 10}).c_str());
    ASSERT_NE(cached, nullptr);
    ASSERT_NE(instant, nullptr);
    // 150 ms puts both sprites on frame 1, so a reload that brought back the first frame would
    // show red instead of green.
    cached->updateGif(150);
    instant->updateGif(150);
    ASSERT_TRUE(recreateContextAndReload());
    resetGLState();
    EXPECT_TRUE(colorNear(shown(cached), kGreen));
    EXPECT_TRUE(colorNear(shown(instant), kGreen));
}

TEST_F(GifSpriteTest, FilesThatAreNotPlayableGiveNoSprite)
{
    const std::string png = giftest::scratchDir() + "/picture.png";
    std::ofstream(png, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8);
    RawGif flat;
    // A 0 x 0 screen passes the signature check and loads as a movie, but has no canvas to make a
    // texture from.
    flat.globalMap = kPalette, flat.width = 0, flat.height = 0;
    flat.frames.push_back(giftest::solidFrame(0, 0, 1, 1, 1));
    const std::vector<uint8_t> bytes = giftest::encode(flat);
    const std::string empty = giftest::scratchDir() + "/flat.gif";
    std::ofstream(empty, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    LogCapture log;
    // Three different failures: a wrong signature, a GIF without a canvas, and a file that does
    // not exist.
    for (const std::string& path : {png, empty, std::string("/no/such/file.gif")}) {
        EXPECT_EQ(CacheGif::create(path.c_str()), nullptr) << path;
        EXPECT_EQ(InstantGif::create(path.c_str()), nullptr) << path;
    }
    EXPECT_TRUE(log.contains("CacheGif: " + png + " is not a GIF file"));
}

}  // namespace

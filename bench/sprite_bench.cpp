// Frame time of N moving textured 32x32 sprites, drawn headless on the software rasteriser, each sprite alone and all
// of them in one batch node. A frame is: move every sprite, clear, visit, glFinish. Prints the median over the timed
// frames in milliseconds, and the median of the part before glFinish (moving, building and submitting the draws).
//
//     qv_sprite_bench [FRAMES]      (default 60 timed frames after 10 warm-up frames)

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "CCAutoreleasePool.h"
#include "CCDrawCounter.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCTexture2D.h"

namespace {

const int kWidth = 960, kHeight = 640;
const int kWarmUpFrames = 10;

CCTexture2D* newSpriteTexture()
{
    std::vector<unsigned char> pixels(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            unsigned char* p = &pixels[(y * 32 + x) * 4];
            bool ring = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 15 * 15;
            p[0] = static_cast<unsigned char>(x * 8);
            p[1] = static_cast<unsigned char>(y * 8);
            p[2] = 160;
            p[3] = ring ? 255 : 0;
        }
    }
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 32, 32, CCSize(32, 32));
    return texture;
}

struct Mover {
    CCSprite* sprite;
    CCPoint velocity;
};

// Builds N sprites under `parent`, then times frames; returns the median frame time in milliseconds.
struct FrameTimes {
    double frameMs;
    double submitMs;
    unsigned int draws;
};

FrameTimes timeFrames(CCNode* root, CCNode* parent, CCTexture2D* texture, int count, int frames)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), speed(-3, 3);
    std::vector<Mover> movers;
    movers.reserve(count);
    for (int i = 0; i < count; ++i) {
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        sprite->setPosition(ccp(x(random), y(random)));
        parent->addChild(sprite);
        movers.push_back({sprite, ccp(speed(random), speed(random))});
    }

    std::vector<double> frameTimes, submitTimes;
    unsigned int draws = 0;
    for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        for (Mover& m : movers) {
            CCPoint p = m.sprite->getPosition() + m.velocity;
            if (p.x < 0 || p.x > kWidth) m.velocity.x = -m.velocity.x;
            if (p.y < 0 || p.y > kHeight) m.velocity.y = -m.velocity.y;
            m.sprite->setPosition(p);
        }
        g_uNumberOfDraws = 0;
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        auto submitted = std::chrono::steady_clock::now();
        glFinish();
        auto end = std::chrono::steady_clock::now();
        draws = g_uNumberOfDraws;
        if (frame >= kWarmUpFrames) {
            frameTimes.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            submitTimes.push_back(std::chrono::duration<double, std::milli>(submitted - start).count());
        }
        CCPoolManager::sharedPoolManager()->pop();
    }
    parent->removeAllChildrenWithCleanup(true);
    return FrameTimes{median(frameTimes), median(submitTimes), draws};
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    if (!openHeadless2DView(kWidth, kHeight)) return 1;
    glClearColor(0, 0, 0, 1);

    CCTexture2D* texture = newSpriteTexture();
    CCNode* root = CCNode::create();
    root->retain();
    std::printf("%-8s %-6s %10s %10s %7s\n", "sprites", "mode", "frame ms", "submit ms", "draws");
    auto report = [](int count, const char* mode, const FrameTimes& t) {
        std::printf("%-8d %-6s %10.2f %10.2f %7u\n", count, mode, t.frameMs, t.submitMs, t.draws);
    };
    for (int count : {2000, 20000}) {
        report(count, "plain", timeFrames(root, root, texture, count, frames));
        CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, static_cast<unsigned int>(count));
        root->addChild(batch);
        report(count, "batch", timeFrames(root, batch, texture, count, frames));
        root->removeAllChildrenWithCleanup(true);
    }
    root->release();
    texture->release();
    // The view stays up: ending it would unload the driver on the way out.
    return 0;
}

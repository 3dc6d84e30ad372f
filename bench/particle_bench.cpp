// Frame time of particle systems kept full (every slot live), drawn headless on the software rasteriser: the update
// (aging, moving, emitting) and the draw (writing the quads and one draw call, then glFinish) apart. Prints medians in
// milliseconds over the timed frames.
//
//     qv_particle_bench [FRAMES]      (default 60 timed frames after a warm-up that fills the systems)

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchSupport.h"
#include "CCAutoreleasePool.h"
#include "CCDrawCounter.h"
#include "CCParticleSystemQuad.h"
#include "CCTexture2D.h"

namespace {

const int kWidth = 960, kHeight = 640;
const float kFrame = 1.0f / 60;

CCTexture2D* newDotTexture()
{
    std::vector<unsigned char> pixels(16 * 16 * 4, 255);
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 16, 16, CCSize(16, 16));
    return texture;
}

// A fountain of `count` particles living one second, refilled as fast as they die.
CCParticleSystemQuad* fountain(unsigned int count, CCTexture2D* texture)
{
    CCParticleSystemQuad* system = CCParticleSystemQuad::createWithTotalParticles(count);
    system->setTexture(texture);
    system->setLife(1);
    system->setEmissionRate(count * 2.f);
    system->setAngle(90);
    system->setAngleVar(30);
    system->setSpeed(200);
    system->setSpeedVar(40);
    system->setGravity(CCPoint(0, -150));
    system->setTangentialAccelVar(20);
    system->setStartSize(12);
    system->setEndSize(4);
    system->setStartSpinVar(90);
    system->setStartColor(ccc4f(1, 0.7f, 0.3f, 1));
    system->setEndColor(ccc4f(0.8f, 0.2f, 0.3f, 0));
    system->setPosition(kWidth / 2.f, kHeight / 4.f);
    system->setRandomSeed(7);
    return system;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    if (!openHeadless2DView(kWidth, kHeight)) return 1;

    CCTexture2D* texture = newDotTexture();
    std::printf("%-10s %10s %10s %7s\n", "particles", "update ms", "draw ms", "draws");
    for (unsigned int count : {1000u, 10000u}) {
        CCParticleSystemQuad* system = fountain(count, texture);
        system->retain();
        for (int i = 0; i < 90; ++i) system->update(kFrame);
        std::vector<double> updates, draws;
        unsigned int drawCalls = 0;
        for (int i = 0; i < frames; ++i) {
            auto start = std::chrono::steady_clock::now();
            system->update(kFrame);
            updates.push_back(msSince(start));
            glClear(GL_COLOR_BUFFER_BIT);
            g_uNumberOfDraws = 0;
            start = std::chrono::steady_clock::now();
            system->visit();
            glFinish();
            draws.push_back(msSince(start));
            drawCalls = g_uNumberOfDraws;
        }
        std::printf("%-10u %10.3f %10.2f %7u   (%u live)\n", count, median(updates), median(draws), drawCalls,
                    system->getParticleCount());
        system->release();
        CCPoolManager::sharedPoolManager()->pop();
    }
    texture->release();
    return 0;
}

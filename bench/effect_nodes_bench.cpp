// Frame time of the effect nodes, drawn headless on the software rasteriser at 960x640: a glass crack of 352 pieces
// (update and draw), a shattered picture splitting one piece per frame up to 127 (update and draw), a blade of 200
// points pushed every frame, and a breathing spot light cutting into a full-window darkness that is then shown. A
// frame is: step the node, clear, visit, glFinish. Prints the median over the timed frames in milliseconds.
//
//     qv_effect_nodes_bench [FRAMES]      (default 60 timed frames after 10 warm-up frames)

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CCAutoreleasePool.h"
#include "CCImage.h"
#include "CCRenderTexture.h"
#include "CCTexture2D.h"
#include "nodes/QVBlade.h"
#include "nodes/QVRandom.h"
#include "nodes/QVShatterSprite.h"
#include "nodes/QVShatteredSprite.h"
#include "nodes/QVSpotLight.h"

namespace {

const int kWidth = 960, kHeight = 640;
const int kWarmUpFrames = 10;
const int kPicture = 256;

// A 256 x 256 picture of colour gradients, written where the crack can load it by name.
std::string writePicture()
{
    std::vector<unsigned char> pixels(kPicture * kPicture * 4);
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            unsigned char* p = &pixels[(y * kPicture + x) * 4];
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = 128;
            p[3] = 255;
        }
    }
    CCImage* image = new CCImage();
    image->initWithRawData(pixels.data(), pixels.size(), kPicture, kPicture, 8, false);
    const std::string path = "/tmp/qv_effect_nodes_bench.png";
    image->saveToFile(path.c_str());
    image->release();
    return path;
}

double timeFrames(CCNode* node, const std::function<void(int)>& step, int frames)
{
    std::vector<double> times;
    for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        step(frame);
        glClear(GL_COLOR_BUFFER_BIT);
        node->visit();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        if (frame >= kWarmUpFrames) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        CCPoolManager::sharedPoolManager()->pop();
    }
    return median(times);
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    if (!openHeadless2DView(kWidth, kHeight)) return 1;
    glClearColor(0, 0, 0, 1);
    seedRand01(1);
    const std::string picture = writePicture();

    QVShatterSprite* glass = QVShatterSprite::createWithImageName(picture.c_str());
    glass->retain();
    glass->setPosition(ccp(kWidth / 2, kHeight / 2));
    glass->generateShatterPointsAt(ccp(kPicture / 2, kPicture / 2));
    const double glassMs = timeFrames(glass, [&](int) { glass->update(1.0f / 60); }, frames);
    glass->release();

    CCSprite* source = CCSprite::create(picture.c_str());
    source->retain();
    QVShatteredSprite* pieces = QVShatteredSprite::create(source, 8, 8, 2, 0.05f, true);
    pieces->retain();
    pieces->setPosition(ccp(kWidth / 2, kHeight / 2));
    pieces->setcc_subShatterPercent(100);
    const double piecesMs = timeFrames(pieces, [&](int) { pieces->update(1.0f / 60); }, frames);
    pieces->release();

    QVBlade* blade = QVBlade::create(200);
    blade->retain();
    blade->setTexture(source->getTexture());
    for (int i = 0; i < 200; ++i) blade->push(ccp(100 + 4.0f * i, 320 + 100 * std::sin(i * 0.1f)));
    const double bladeMs = timeFrames(blade, [&](int frame) {
        blade->push(ccp(900 - frame % 400, 320 + 100 * std::sin(frame * 0.1f)));
    }, frames);
    blade->release();
    source->release();

    CCRenderTexture* darkness = CCRenderTexture::create(kWidth, kHeight);
    darkness->retain();
    darkness->setPosition(ccp(kWidth / 2, kHeight / 2));
    QVSpotLight* light = QVSpotLight::create(darkness, 120, ccc4(0, 0, 0, 200));
    light->retain();
    light->setPosition(ccp(kWidth / 2, kHeight / 2));
    const double lightMs = timeFrames(darkness, [&](int) { light->update(1.0f / 60); }, frames);
    light->release();
    darkness->release();

    std::printf("%-28s %10s\n", "node", "frame ms");
    std::printf("%-28s %10.3f\n", "crack, 352 pieces", glassMs);
    std::printf("%-28s %10.3f\n", "shattered, splitting to 127", piecesMs);
    std::printf("%-28s %10.3f\n", "blade, 200 points", bladeMs);
    std::printf("%-28s %10.3f\n", "spot light, 960x640", lightMs);
    // The view stays up: ending it would unload the driver on the way out.
    return 0;
}

#ifndef QV_TEST_EFFECTNODESTESTSUPPORT_H
#define QV_TEST_EFFECTNODESTESTSUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCImage.h"
#include "GLTestContext.h"
#include "ScratchDir.h"

// Pixel tests of the effect collection: the shaders and pictures under res/plg/en/ of the source tree are found as
// the game finds them, and each test writes its own small pictures into a scratch folder.
class EffectNodesTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        static bool searched = false;
        if (!searched) CCFileUtils::sharedFileUtils()->addSearchPath(QV_SOURCE_DIR);
        searched = true;
    }

    // A PNG of width x height pixels, colour(x, y) with y = 0 the top row; the full path.
    std::string picture(const std::string& name, int width, int height,
                        const std::function<ccColor4B(int, int)>& colour)
    {
        std::vector<unsigned char> data;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const ccColor4B c = colour(x, y);
                data.insert(data.end(), {c.r, c.g, c.b, c.a});
            }
        }
        CCImage image;
        image.initWithRawData(data.data(), data.size(), width, height, 8, false);
        const std::string path = m_scratch.at(name);
        image.saveToFile(path.c_str());
        return path;
    }

    std::string solidPicture(const std::string& name, int width, int height, ccColor4B c)
    {
        return picture(name, width, height, [c](int, int) { return c; });
    }

    ScratchDir m_scratch;
};

#endif

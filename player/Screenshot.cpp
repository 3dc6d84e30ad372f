/*
 * Reads the bound framebuffer back as RGBA, turns the rows over and lets CCImage write the file. A
 * GL context must be current on the calling thread.
 */
#include "Screenshot.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "CCImage.h"
#include "CCLog.h"

bool saveScreenshot(const std::string& path, int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // Rows are packed without padding, matching the buffer's size; the setting stays in the
    // context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; image rows at the top.
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // At height 640, image row 0 comes from GL row 639.
        memcpy(&flipped[y * row], &pixels[(height - 1 - y) * row], row);
    }
    CCImage image;
    if (!image.initWithRawData(flipped.data(), static_cast<int>(flipped.size()), width, height, 8, false) ||
        !image.saveToFile(path.c_str())) {
        CCLog("qvplayer: cannot write the screenshot %s", path.c_str());
        return false;
    }
    return true;
}

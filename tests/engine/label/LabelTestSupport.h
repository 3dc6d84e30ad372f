#ifndef QV_LABELTESTSUPPORT_H
#define QV_LABELTESTSUPPORT_H

#include <algorithm>
#include <vector>

#include <GLES2/gl2.h>

#include "GLTestContext.h"

#include "CCNode.h"

// The box of every pixel whose alpha passes a threshold, in GL pixel coordinates (y up); empty when none does.
struct InkBox {
    int left = 0, bottom = 0, right = 0, top = 0;  // right and top exclusive
    bool empty = true;
};

// Draws the node alone into a cleared frame, under the identity model-view.

inline InkBox inkBox(int x, int y, int width, int height, int threshold = 64)
{
    const std::vector<uint8_t> px = GLTest::readPixels(x, y, width, height);
    InkBox box;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            if (px[(static_cast<size_t>(row) * width + col) * 4 + 3] < threshold) continue;
            const int gx = x + col, gy = y + row;
            if (box.empty) {
                box = {gx, gy, gx + 1, gy + 1, false};
                continue;
            }
            box.left = std::min(box.left, gx);
            box.bottom = std::min(box.bottom, gy);
            box.right = std::max(box.right, gx + 1);
            box.top = std::max(box.top, gy + 1);
        }
    }
    return box;
}

inline void drawAlone(CCNode* node)
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    node->visit();
}

#endif

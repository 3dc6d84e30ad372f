#ifndef QV_SCREENSHOT_H
#define QV_SCREENSHOT_H

#include <string>

// Saves what the current framebuffer holds, width x height pixels from the lower-left corner, as a PNG file.
bool saveScreenshot(const std::string& path, int width, int height);

#endif

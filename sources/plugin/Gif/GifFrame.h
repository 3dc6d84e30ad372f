#ifndef QV_PLUGIN_GIF_GIFFRAME_H
#define QV_PLUGIN_GIF_GIFFRAME_H

#include "sources/plugin/Gif/FrameData.h"

class Bitmap;

// A composited frame as a movie hands it out: m_bm is the movie's own canvas (null when the frame could not be
// composited), valid until the movie composites another frame or dies; copy its pixels to keep them.
struct GifFrame {
    Bitmap* m_bm = nullptr;
    FrameData m_frameData;

    GifFrame() = default;
    GifFrame(Bitmap* bitmap, FrameData data) : m_bm(bitmap), m_frameData(data) {}
};

#endif

#ifndef QV_PLUGIN_GIF_GIFSPRIEFRAME_H
#define QV_PLUGIN_GIF_GIFSPRIEFRAME_H

#include "sources/plugin/Gif/FrameData.h"
#include "CCStrongRef.h"

class CCSpriteFrame;

// One frame of a cached GIF: its duration (milliseconds), its index in the file and the sprite frame that shows it
// (retained while this value lives).
class GifSprieFrame {
public:
    GifSprieFrame() = default;
    GifSprieFrame(unsigned int duration, int index, CCSpriteFrame* spriteFrame);
    GifSprieFrame(const GifSprieFrame& other);
    GifSprieFrame& operator=(const GifSprieFrame& other);
    ~GifSprieFrame();

    unsigned int getDuration() const { return m_frameData.m_duration; }
    int getIndex() const { return m_frameData.m_index; }
    CCSpriteFrame* getSpriteFrame() const { return m_spriteFrame; }

private:
    FrameData m_frameData;
    CCStrongRef<CCSpriteFrame> m_spriteFrame;
};

#endif

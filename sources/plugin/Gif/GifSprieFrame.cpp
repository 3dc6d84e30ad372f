/*
 * Copies and destroys the record of one cached GIF frame.
 */
#include "sources/plugin/Gif/GifSprieFrame.h"

#include "CCSpriteFrame.h"
#include "ccMacros.h"

GifSprieFrame::GifSprieFrame(unsigned int duration, int index, CCSpriteFrame* spriteFrame)
    : m_frameData(duration, index), m_spriteFrame(spriteFrame)
{
    CC_SAFE_RETAIN(m_spriteFrame);
}

GifSprieFrame::GifSprieFrame(const GifSprieFrame& other)
    : m_frameData(other.m_frameData), m_spriteFrame(other.m_spriteFrame)
{
    CC_SAFE_RETAIN(m_spriteFrame);
}

GifSprieFrame& GifSprieFrame::operator=(const GifSprieFrame& other)
{
    m_spriteFrame.reset(other.m_spriteFrame);
    m_frameData = other.m_frameData;
    return *this;
}

// Defaulted here rather than in the header, which only forward-declares CCSpriteFrame; releasing
// the reference needs the full class.
GifSprieFrame::~GifSprieFrame() = default;

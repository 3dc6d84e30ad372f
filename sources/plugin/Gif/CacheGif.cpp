/*
 * Turns a GIF file into a list of sprite frames and plays it by switching between them. init() has
 * a temporary GIFMovie composite the frames in order, and initGifData() uploads them as textures
 * and records them with their durations. After that updateGif() needs only the recorded list, the
 * running time m_elapsed and the total m_duration.
 */
#include "sources/plugin/Gif/CacheGif.h"

#include <cstdio>

#include "CCLog.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "sources/plugin/Gif/Bitmap.h"
#include "sources/plugin/Gif/GIFMovie.h"
#include "sources/plugin/Gif/GifUtils.h"

CacheGif* CacheGif::create(const char* file) { return create(file, nullptr); }

CacheGif* CacheGif::create(const char* file, const char* name)
{
    auto* gif = new CacheGif();
    if (gif->init(file, name)) {
        gif->autorelease();
        return gif;
    }
    delete gif;
    return nullptr;
}

bool CacheGif::init(const char* file) { return init(file, nullptr); }

bool CacheGif::init(const char* file, const char* name)
{
    if (!GifUtils::isGif(file)) {
        CCLog("CacheGif: %s is not a GIF file", file ? file : "(null)");
        return false;
    }
    // Set before initGifData() runs, because getGifFrameName() builds the cache keys from it.
    m_fileName = name && *name ? name : file;
    // Released here rather than autoreleased: the decoded frames are not needed once the textures exist.
    auto* movie = new GIFMovie();
    const bool ready = movie->init(file) && initGifData(movie);
    movie->release();
    return ready;
}

bool CacheGif::isRecorded(int index) const
{
    for (const GifSprieFrame& frame : m_frames) {
        if (frame.getIndex() == index) return true;
    }
    return false;
}

bool CacheGif::initGifData(GIFMovie* movie)
{
    if (!movie) return false;
    CCSpriteFrameCache* frameCache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 0; i < movie->getGifCount(); ++i) {
        GifFrame frame = movie->getGifFrameByIndex(i);
        const int index = frame.m_frameData.m_index;
        // The index is the one the movie really selected, which may differ from i; the check keeps
        // a frame from being recorded, and its duration counted, twice.
        if (!frame.m_bm || !frame.m_bm->isValid() || isRecorded(index)) continue;
        // The bitmap is the movie's shared canvas, so its pixels have to be uploaded before the
        // next pass composites over them.
        CCTexture2D* texture = createTexture(frame.m_bm, index, true);
        if (!texture) continue;
        const CCSize size = texture->getContentSize();
        CCSpriteFrame* spriteFrame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
        if (!spriteFrame) continue;
        frameCache->addSpriteFrame(spriteFrame, getGifFrameName(index).c_str());
        m_frames.emplace_back(frame.m_frameData.m_duration, index, spriteFrame);
        // Only recorded frames count, so the total equals the sum of the durations that
        // updateGif() walks through.
        m_duration += frame.m_frameData.m_duration;
    }
    if (m_frames.empty()) {
        CCLog("CacheGif: %s has no frame to show", m_fileName.c_str());
        return false;
    }
    if (!initWithSpriteFrame(m_frames[0].getSpriteFrame())) return false;
    m_currentIndex = m_frames[0].getIndex();
    m_elapsed = 0;
    if (m_frames.size() >= 2) scheduleUpdate();
    return true;
}

void CacheGif::updateGif(unsigned int milliseconds)
{
    if (m_frames.empty() || m_duration == 0) return;
    m_elapsed += milliseconds;
    // Wrapped as often as it takes: one long step may span several loops of a short GIF.
    if (m_elapsed > m_duration) m_elapsed %= m_duration;
    const GifSprieFrame* shown = &m_frames.back();
    uint64_t sum = 0;
    for (const GifSprieFrame& frame : m_frames) {
        sum += frame.getDuration();
        // A frame still shows at the exact end of its time: with two frames of 50 ms, 50 selects
        // the first and 51 the second.
        if (sum >= m_elapsed) {
            shown = &frame;
            break;
        }
    }
    // The comparison uses indexes in the file, not positions in m_frames, which differ once a
    // frame has been left out.
    if (shown->getIndex() != m_currentIndex) setDisplayFrame(shown->getSpriteFrame());
    m_currentIndex = shown->getIndex();
}

std::string CacheGif::getGifFrameName(int index)
{
    // The longest suffix, "_-2147483648", takes 12 characters and the terminator, so 16 bytes hold
    // any 32-bit index.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%d", index);
    return m_fileName + suffix;
}

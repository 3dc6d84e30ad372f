/*
 * Plays a GIF by compositing its frames while it runs. init decodes the movie and uploads the
 * canvas for time 0; with two or more frames, the base class then feeds whole milliseconds to
 * updateGif, which uploads again only when appendTime reports another frame. Uploads pass useCache
 * as false, because all frames share one key and a lookup would return the previous picture.
 */
#include "sources/plugin/Gif/InstantGif.h"

#include <cstdio>

#include "CCLog.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccMacros.h"
#include "sources/plugin/Gif/GIFMovie.h"
#include "sources/plugin/Gif/GifUtils.h"

namespace {
unsigned int g_instanceCounter = 0;
}

InstantGif* InstantGif::create(const char* file) { return create(file, nullptr); }

InstantGif* InstantGif::create(const char* file, const char* name)
{
    auto* gif = new InstantGif();
    if (gif->init(file, name)) {
        gif->autorelease();
        return gif;
    }
    delete gif;
    return nullptr;
}

// Incremented before use, so the first instance is number 1 and "a.gif" gets the key
// "a.gif_instant_1".
InstantGif::InstantGif() : m_instance(++g_instanceCounter) {}

InstantGif::~InstantGif()
{
    // The key is this instance's alone and would never be asked for again.
    if (m_ownsTexture) CCTextureCache::sharedTextureCache()->removeTextureForKey(getGifFrameName(0).c_str());
}

bool InstantGif::init(const char* file) { return init(file, nullptr); }

bool InstantGif::init(const char* file, const char* name)
{
    if (!GifUtils::isGif(file)) {
        CCLog("InstantGif: %s is not a GIF file", file ? file : "(null)");
        return false;
    }
    m_fileName = name && *name ? name : file;
    m_movie.adopt(new GIFMovie());
    if (!m_movie->init(file) || m_movie->getGifCount() == 0) return false;
    m_movie->setTime(0);
    CCTexture2D* texture = createTexture(m_movie->bitmap(), m_movie->getCurrentIndex(), false);
    if (!texture) {
        CCLog("InstantGif: the first frame of %s cannot be shown", file);
        return false;
    }
    // Set before initWithTexture, so that the destructor clears the cache entry even when that
    // call fails and create deletes the object.
    m_ownsTexture = true;
    if (!initWithTexture(texture)) return false;
    if (m_movie->getGifCount() > 1) scheduleUpdate();
    return true;
}

void InstantGif::updateGif(unsigned int milliseconds)
{
    if (!m_movie || !m_movie->appendTime(milliseconds)) return;
    // On null the sprite keeps the texture it already shows.
    if (CCTexture2D* texture = createTexture(m_movie->bitmap(), m_movie->getCurrentIndex(), false)) {
        setTexture(texture);
    }
}

std::string InstantGif::getGifFrameName(int index)
{
    (void)index;
    // Room for the longest case: 9 characters of text, 10 digits and the terminator make 20.
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "_instant_%u", m_instance);
    return m_fileName + suffix;
}

#include "sources/plugin/Gif/Movie.h"

#include <cstdint>

const Movie::Info& Movie::info()
{
    if (!m_hasInfo) {
        Info info;
        if (onGetInfo(&info)) m_info = info;
        m_hasInfo = true;
    }
    return m_info;
}

void Movie::restart()
{
    m_currentTime = UNINITIALIZED_UINT;
    m_frameChanged = false;
    m_hasInfo = false;
    m_info = Info();
}

unsigned int Movie::duration() { return info().duration; }
int Movie::width() { return info().width; }
int Movie::height() { return info().height; }
bool Movie::isOpaque() { return info().opaque; }

bool Movie::setTime(unsigned int time)
{
    const unsigned int total = duration();
    // The modulo needs a duration: a movie without frames has none and stays at 0.
    if (time > total) time = total ? time % total : 0;
    if (time == m_currentTime) return false;
    m_currentTime = time;
    const bool changed = onSetTime(time);
    m_frameChanged = m_frameChanged || changed;
    return changed;
}

bool Movie::appendTime(unsigned int delta)
{
    const uint64_t from = m_currentTime == UNINITIALIZED_UINT ? 0 : m_currentTime;
    uint64_t time = from + delta;
    const unsigned int total = duration();
    // Wrapped here, in 64 bits, so that a sum past 2^32 does not land on an unrelated frame.
    if (time > total) time = total ? time % total : 0;
    return setTime(static_cast<unsigned int>(time));
}

Bitmap* Movie::bitmap()
{
    if (m_currentTime == UNINITIALIZED_UINT) setTime(0);
    if (m_frameChanged) {
        if (!onGetBitmap(&m_bitmap)) return nullptr;
        m_frameChanged = false;
    }
    return m_bitmap.isValid() ? &m_bitmap : nullptr;
}

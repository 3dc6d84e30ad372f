#ifndef QV_PLUGIN_GIF_MOVIE_H
#define QV_PLUGIN_GIF_MOVIE_H

#include "CCObject.h"
#include "sources/plugin/Gif/Bitmap.h"

// The current time of a movie that was never set.
static const unsigned int UNINITIALIZED_UINT = 4294967295u;

// A timed sequence of pictures drawn into one canvas. The time is in milliseconds and wraps at the movie's duration;
// bitmap() hands out the canvas for the current time, composited only when the frame it shows has changed.
//
// A subclass supplies three steps: onGetInfo (sizes and duration, asked once), onSetTime (pick the frame for a time,
// true when it differs from the one in the canvas) and onGetBitmap (bring the canvas up to date).
class Movie : public CCObject {
public:
    unsigned int duration();
    int width();
    int height();
    bool isOpaque();

    // A time past the duration wraps (to 0 for a movie without duration). True when the frame to show changed.
    bool setTime(unsigned int time);
    // setTime(current + delta), from 0 when no time was set yet.
    bool appendTime(unsigned int delta);
    unsigned int currentTime() const { return m_currentTime; }
    // The canvas at the current time (time 0 when none was set); null when it cannot be composited.
    Bitmap* bitmap();

protected:
    struct Info {
        unsigned int duration = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    virtual bool onGetInfo(Info* info) = 0;
    virtual bool onSetTime(unsigned int time) = 0;
    virtual bool onGetBitmap(Bitmap* canvas) = 0;
    // Forgets the time and the cached info, for a subclass that loads new content.
    void restart();

private:
    const Info& info();

    Bitmap m_bitmap;
    unsigned int m_currentTime = UNINITIALIZED_UINT;
    bool m_frameChanged = false;
    bool m_hasInfo = false;
    Info m_info;
};

#endif

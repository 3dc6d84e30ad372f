#ifndef QV_UTILS_ANIMATEUTILS_H
#define QV_UTILS_ANIMATEUTILS_H

class CCActionInterval;

// Frame animations from an exported frame sheet in one call (bound as AnimateUtils). Render thread only.
//
// The sheet of a base path (without extension) is "<base>.plist" with the texture "<base>.pvr.ccz". Its frames are
// added to the sprite-frame cache only for the call: the animation keeps its own references, and the sheet's frames
// are removed again before the call returns. Frames are collected from the first number upwards until the first
// number missing from the sheet. Names have no length limit. A sheet that yields no frame (a wrong base, prefix or
// first number) gives null and a log line naming the first frame looked for, never an action without frames.
//
// Results are autoreleased.
class AnimateUtils {
public:
    static constexpr float kDefaultDelay = 0.08f;

    // Frames "<base>.swf/0000", "<base>.swf/0001", ..., each shown for delay seconds, played once.
    static CCActionInterval* createAnimFormSwf(const char* base, float delay = kDefaultDelay);
    // The same, repeated for ever.
    static CCActionInterval* createRFAnimFormSwf(const char* base, float delay = kDefaultDelay);
    // Frames "<prefix><first>.png", "<prefix><first + 1>.png", ... with four-digit numbers, from the sheet of base,
    // 0.08 s each, repeated for ever.
    static CCActionInterval* createRFAnimFormPng(const char* base, const char* framePrefix, int firstNumber);
};

#endif

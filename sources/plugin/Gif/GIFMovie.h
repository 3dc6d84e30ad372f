#ifndef QV_PLUGIN_GIF_GIFMOVIE_H
#define QV_PLUGIN_GIF_GIFMOVIE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sources/plugin/Gif/GifFrame.h"
#include "sources/plugin/Gif/Movie.h"
#include "sources/plugin/Gif/Rgba.h"

struct GifFileType;

// An animated GIF decoded whole at load (every frame's indexes kept) and composited on demand into an RGBA canvas of
// the logical screen's size.
//
// Timing: a frame lasts its graphics control delay x 10 ms, at least 50 ms (browsers play 0 and 10 ms delays slowly
// too). The frame shown at time t is the first whose running sum of durations reaches t.
//
// Compositing follows the GIF89a rules, with these choices of our own:
//   - The painting colour (the canvas before frame 0, and what disposal 2 restores to) is the global map's background
//     colour, opaque, when frame 0 has no transparent index and the file has a global map; otherwise transparent
//     black. It is worked out per movie each time compositing restarts at frame 0.
//   - Disposal 2 or 3 is passed over when the next frame has no transparent index and covers the disposed rectangle;
//     frames before the target whose disposal is 2 or 3 are not drawn at all (their effect would be undone).
//   - Indexes past the end of the colour map are skipped (the pixel keeps what was under it), a background index past
//     the global map gives transparent black, and a frame with no colour map at all is not drawn.
// The canvas continues from the last drawn frame when the target lies ahead, and restarts at frame 0 otherwise.
//
// Loading fails (with a log line) for a file that giflib cannot decode to its end, one without frames, a screen or a
// frame of more than Bitmap::kMaxPixels pixels, or more than kMaxDecodedPixels pixels of frames in all.
class GIFMovie : public Movie {
public:
    static constexpr int64_t kMaxDecodedPixels = int64_t(1) << 28;

    // Files are opened as given, with the C library (no search-path resolution). Null when loading fails.
    static GIFMovie* create(const char* file);
    static GIFMovie* createWithData(const uint8_t* data, size_t length);
    bool init(const char* file);
    bool initWithData(const uint8_t* data, size_t length);

    int getGifCount() const { return static_cast<int>(m_frames.size()); }
    // The frame that the current time selects.
    int getCurrentIndex() const { return m_currentIndex; }
    // Moves the time to the start of the frame and composites it. A null bitmap and index -1 for an index out of
    // range; a null bitmap when compositing fails.
    GifFrame getGifFrameByIndex(int index);

protected:
    bool onGetInfo(Info* info) override;
    bool onSetTime(unsigned int time) override;
    bool onGetBitmap(Bitmap* canvas) override;

private:
    enum Disposal { kDisposeNone = 1, kDisposeBackground = 2, kDisposePrevious = 3 };

    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
        bool contains(const Rect& other) const;
    };

    struct Frame {
        Rect rect;                    // in screen pixels, as the file gives it
        int width = 0;
        std::vector<uint8_t> indexes;  // rows from the top, deinterlaced
        std::vector<Rgba> colorMap;    // the local map; empty for none
        int transparentIndex = -1;     // -1 for none
        int disposal = 0;
        unsigned int duration = 0;     // milliseconds
    };

    // The graphics control extension that applies to the next frame.
    struct Control {
        int transparentIndex = -1;
        int disposal = 0;
        unsigned int duration = 0;
    };

    using ReadFunction = int (*)(GifFileType*, uint8_t*, int);
    bool decode(void* source, ReadFunction read);
    bool readScreen(GifFileType* gif);
    bool readFrame(GifFileType* gif, const Control& control, int64_t* pixelBudget);
    static bool readExtension(GifFileType* gif, Control* control);
    bool allocateCanvas(Bitmap* canvas);
    Rgba paintingColor() const;
    Rect clipped(const Rect& rect) const;
    void dispose(Bitmap* canvas, const Frame& previous, const Frame& next);
    void draw(Bitmap* canvas, const Frame& frame) const;
    uint64_t startTime(int index) const;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    std::vector<Rgba> m_globalMap;
    int m_backgroundIndex = 0;
    std::vector<Frame> m_frames;

    int m_currentIndex = 0;
    int m_lastDrawnIndex = -1;
    Bitmap m_backup;  // the canvas before a frame whose disposal restores it
    Rgba m_paintColor;
};

#endif

/*
 * Decodes a GIF through giflib into colour indexes, then composites frames when they are asked
 * for. decode() reads the records in file order and holds the settings of a graphics control
 * extension until the next image takes them. Later onSetTime() turns a time into m_currentIndex,
 * and onGetBitmap() brings the canvas from m_lastDrawnIndex to that frame through dispose() and
 * draw(). The canvas, m_backup and m_lastDrawnIndex describe one compositing state and must change
 * together. getGifFrameByIndex() joins both halves by seeking to a frame's start and fetching the
 * canvas.
 */
#include "sources/plugin/Gif/GIFMovie.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "CCLog.h"
#include "sources/plugin/Gif/GifUtils.h"

namespace {

const unsigned int kMinFrameDuration = 50;

// Closes the giflib handle on every way out of decode(), early failures included. The error code
// is required by the call but not used.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct MemorySource {
    const uint8_t* data;
    size_t length;
    size_t position;
};

int readFromFile(GifFileType* gif, GifByteType* out, int length)
{
    return static_cast<int>(std::fread(out, 1, static_cast<size_t>(length), static_cast<FILE*>(gif->UserData)));
}

int readFromMemory(GifFileType* gif, GifByteType* out, int length)
{
    auto* source = static_cast<MemorySource*>(gif->UserData);
    // position never passes length, so the subtraction cannot wrap. With 10 bytes, position 8 and
    // a request for 4, 2 bytes are copied; giflib takes the short count as a read error.
    const size_t count = std::min(static_cast<size_t>(length), source->length - source->position);
    if (count) std::memcpy(out, source->data + source->position, count);
    source->position += count;
    return static_cast<int>(count);
}

// A colour map as canvas colours; empty for none, or for a map whose size does not match its bit depth.
std::vector<Rgba> colorsOf(const ColorMapObject* map)
{
    std::vector<Rgba> colors;
    // A map of 3 bits per pixel must have 8 entries. For a local map that fails this, the empty
    // result makes draw() fall back to the global map.
    if (!map || !map->Colors || map->ColorCount != (1 << map->BitsPerPixel)) return colors;
    colors.resize(static_cast<size_t>(map->ColorCount));
    for (int i = 0; i < map->ColorCount; ++i) {
        colors[i].setColor(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue, 255);
    }
    return colors;
}

bool failed(const char* step, GifFileType* gif)
{
    CCLog("GIFMovie: %s failed (%s)", step, GifErrorString(gif->Error));
    return false;
}

}  // namespace

GIFMovie* GIFMovie::create(const char* file)
{
    auto* movie = new GIFMovie();
    if (movie->init(file)) {
        movie->autorelease();
        return movie;
    }
    delete movie;
    return nullptr;
}

GIFMovie* GIFMovie::createWithData(const uint8_t* data, size_t length)
{
    auto* movie = new GIFMovie();
    if (movie->initWithData(data, length)) {
        movie->autorelease();
        return movie;
    }
    delete movie;
    return nullptr;
}

bool GIFMovie::init(const char* file)
{
    FILE* handle = GifUtils::openFile(file);
    if (!handle) {
        CCLog("GIFMovie: cannot open %s", file ? file : "(null)");
        return false;
    }
    const bool decoded = decode(handle, readFromFile);
    // decode() has closed its giflib handle by now, so nothing reads through this FILE any more,
    // whether decoding worked or not.
    GifUtils::closeFile(handle);
    return decoded;
}

bool GIFMovie::initWithData(const uint8_t* data, size_t length)
{
    if (!data) return false;
    MemorySource source{data, length, 0};
    return decode(&source, readFromMemory);
}

bool GIFMovie::decode(void* source, ReadFunction read)
{
    m_frames.clear();
    m_currentIndex = 0;
    // With -1 here, onGetBitmap() allocates a new canvas for the new screen size instead of
    // continuing on the one from an earlier load.
    m_lastDrawnIndex = -1;
    restart();
    int error = 0;
    GifHandle gif(DGifOpen(source, read, &error));
    if (!gif) {
        CCLog("GIFMovie: not a GIF (%s)", GifErrorString(error));
        return false;
    }
    if (!readScreen(gif.get())) return false;

    // The records one by one rather than giflib's slurp, so that frame sizes are checked before their pixels are
    // allocated.
    int64_t pixelBudget = kMaxDecodedPixels;
    Control control;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return failed("reading a record", gif.get());
        if (type == IMAGE_DESC_RECORD_TYPE) {
            if (!readFrame(gif.get(), control, &pixelBudget)) return false;
            // The settings apply to one image only; without the reset, a later frame with no
            // extension of its own would inherit this one's delay, disposal and transparency.
            control = Control();
        } else if (type == EXTENSION_RECORD_TYPE) {
            if (!readExtension(gif.get(), &control)) return false;
        } else if (type == TERMINATE_RECORD_TYPE) {
            break;
        }
    }
    if (m_frames.empty()) {
        CCLog("GIFMovie: the file has no frames");
        return false;
    }
    return true;
}

bool GIFMovie::readScreen(GifFileType* gif)
{
    m_screenWidth = gif->SWidth;
    m_screenHeight = gif->SHeight;
    // The product is taken in 64 bits because 65535 x 65535 overflows an int. A screen with a zero
    // side passes here and is turned down in onGetBitmap().
    if (static_cast<int64_t>(m_screenWidth) * m_screenHeight > Bitmap::kMaxPixels) {
        CCLog("GIFMovie: a screen of %d x %d pixels is too large", m_screenWidth, m_screenHeight);
        return false;
    }
    m_globalMap = colorsOf(gif->SColorMap);
    m_backgroundIndex = gif->SBackGroundColor;
    return true;
}

bool GIFMovie::readFrame(GifFileType* gif, const Control& control, int64_t* pixelBudget)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR) return failed("reading a frame header", gif);
    const GifImageDesc& desc = gif->Image;
    const int64_t area = static_cast<int64_t>(desc.Width) * desc.Height;
    // Checked before the indexes are allocated, since the sizes come straight from the file. The
    // budget of 2^28 pixels is used up by 16 frames of 4096 x 4096.
    if (desc.Width <= 0 || desc.Height <= 0 || area > Bitmap::kMaxPixels || area > *pixelBudget) {
        CCLog("GIFMovie: frame %d of %d x %d pixels is empty or too large", getGifCount(), desc.Width, desc.Height);
        return false;
    }
    *pixelBudget -= area;

    Frame frame;
    frame.rect = Rect{desc.Left, desc.Top, desc.Left + desc.Width, desc.Top + desc.Height};
    frame.width = desc.Width;
    frame.colorMap = colorsOf(desc.ColorMap);
    frame.transparentIndex = control.transparentIndex;
    frame.disposal = control.disposal;
    // A frame without a graphics control extension has no delay, and so gets the shortest duration.
    frame.duration = std::max(control.duration, kMinFrameDuration);
    frame.indexes.resize(static_cast<size_t>(area));

    // Interlaced rows come in four passes: every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    static const int kPassStart[] = {0, 4, 2, 1};
    static const int kPassStep[] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = desc.Interlace ? kPassStart[pass] : 0;
        const int step = desc.Interlace ? kPassStep[pass] : 1;
        // For an interlaced frame 10 rows high, the passes fill rows 0 and 8, then 4, then 2 and
        // 6, then 1, 3, 5, 7 and 9. Each line is written at its final row, so draw() need not know
        // about interlacing.
        for (int row = start; row < desc.Height; row += step) {
            GifPixelType* line = frame.indexes.data() + static_cast<size_t>(row) * desc.Width;
            if (DGifGetLine(gif, line, desc.Width) == GIF_ERROR) return failed("decoding a frame", gif);
        }
    }
    m_frames.push_back(std::move(frame));
    return true;
}

bool GIFMovie::readExtension(GifFileType* gif, Control* control)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return failed("reading an extension", gif);
    // block[0] is the length of the data that follows it.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        // The delay is a little-endian count of hundredths of a second: bytes 44 and 1 give 44 +
        // 256 = 300, which is 3000 ms.
        const unsigned int delay = (block[2] | (block[3] << 8)) * 10u;
        control->duration = delay;
        // Bits 2 to 4 hold the disposal and bit 0 says whether block[4] is a transparent index: a
        // flags byte of 9 means disposal 2 with transparency.
        control->disposal = (block[1] >> 2) & 7;
        control->transparentIndex = (block[1] & 1) ? block[4] : -1;
    }
    // The remaining sub-blocks are read until giflib returns null, for skipped extensions too;
    // otherwise the next record would be looked for in the middle of this one's data.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return failed("reading an extension", gif);
    }
    return true;
}

bool GIFMovie::onGetInfo(Info* info)
{
    uint64_t total = 0;
    for (const Frame& frame : m_frames) total += frame.duration;
    // UNINITIALIZED_UINT marks an unset time, so a duration stays below it.
    info->duration = static_cast<unsigned int>(std::min<uint64_t>(total, UNINITIALIZED_UINT - 1));
    info->width = m_screenWidth;
    info->height = m_screenHeight;
    info->opaque = false;
    return true;
}

bool GIFMovie::onSetTime(unsigned int time)
{
    // The last frame is the default for a time past the end. With durations of 100 and 60 ms, time
    // 100 selects frame 0, 101 selects frame 1, and 500 also selects frame 1.
    m_currentIndex = getGifCount() - 1;
    uint64_t sum = 0;
    for (int i = 0; i < getGifCount(); ++i) {
        sum += m_frames[i].duration;
        if (sum >= time) {
            m_currentIndex = i;
            break;
        }
    }
    if (m_currentIndex < 0) m_currentIndex = 0;
    // True when the canvas does not yet show the selected frame.
    return m_currentIndex != m_lastDrawnIndex;
}

uint64_t GIFMovie::startTime(int index) const
{
    if (index == 0) return 0;
    uint64_t sum = 0;
    for (int i = 0; i < index; ++i) sum += m_frames[i].duration;
    // One millisecond into the frame: at the sum itself the previous frame still shows.
    return sum + 1;
}

GifFrame GIFMovie::getGifFrameByIndex(int index)
{
    if (index < 0 || index >= getGifCount()) return GifFrame();
    const uint64_t start = startTime(index);
    // The start is a 64-bit sum, so it is limited to duration() before being narrowed.
    setTime(static_cast<unsigned int>(std::min<uint64_t>(start, duration())));
    Bitmap* canvas = bitmap();
    // Reports the frame that the time selected, not the one requested, so that the duration and
    // index always belong together.
    return GifFrame(canvas, FrameData(m_frames[m_currentIndex].duration, m_currentIndex));
}

bool GIFMovie::Rect::contains(const Rect& other) const
{
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
}

GIFMovie::Rect GIFMovie::clipped(const Rect& rect) const
{
    Rect clip{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, m_screenWidth),
              std::min(rect.bottom, m_screenHeight)};
    // A rectangle wholly off the screen becomes empty rather than negative: on a screen 100 wide,
    // left 120 and right 100 become 120 and 120. dispose() and draw() rely on this, because
    // getAddr() returns null there and a zero width keeps it from being used.
    if (clip.right < clip.left) clip.right = clip.left;
    if (clip.bottom < clip.top) clip.bottom = clip.top;
    return clip;
}

bool GIFMovie::allocateCanvas(Bitmap* canvas)
{
    *canvas = Bitmap(m_screenWidth, m_screenHeight);
    m_backup = Bitmap(m_screenWidth, m_screenHeight);
    return canvas->allocateBitmap() && m_backup.allocateBitmap();
}

Rgba GIFMovie::paintingColor() const
{
    Rgba color;
    // Needs at least one frame, which onGetBitmap() checks before it gets here.
    const bool firstOpaque = m_frames[0].transparentIndex < 0;
    if (firstOpaque && !m_globalMap.empty() && m_backgroundIndex >= 0 &&
        m_backgroundIndex < static_cast<int>(m_globalMap.size())) {
        color = m_globalMap[m_backgroundIndex];
    }
    return color;
}

void GIFMovie::dispose(Bitmap* canvas, const Frame& previous, const Frame& next)
{
    if (previous.disposal != kDisposeBackground && previous.disposal != kDisposePrevious) return;
    const Rect area = clipped(previous.rect);
    // Both rectangles are clipped first, so only visible parts count: on a screen 100 wide, a
    // previous frame spanning 90 to 110 is covered by a next frame spanning 0 to 100.
    if (next.transparentIndex < 0 && clipped(next.rect).contains(area)) return;
    if (previous.disposal == kDisposePrevious) {
        // Swapping avoids copying the pixels. m_backup is left with the discarded canvas, which
        // does no harm: the next frame with this disposal saves the canvas again before its backup
        // is used.
        canvas->swap(m_backup);
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        Rgba* row = canvas->getAddr(area.left, y);
        std::fill(row, row + (area.right - area.left), m_paintColor);
    }
}

void GIFMovie::draw(Bitmap* canvas, const Frame& frame) const
{
    const std::vector<Rgba>& colors = frame.colorMap.empty() ? m_globalMap : frame.colorMap;
    if (colors.empty()) return;
    const Rect area = clipped(frame.rect);
    const int count = static_cast<int>(colors.size());
    for (int y = area.top; y < area.bottom; ++y) {
        // The step between rows is the frame's full width, not the clipped one: a frame 20 wide at
        // left 90 on a screen 100 wide draws 10 pixels per row but moves 20 indexes on.
        const uint8_t* source = frame.indexes.data() + static_cast<size_t>(y - frame.rect.top) * frame.width +
                                (area.left - frame.rect.left);
        Rgba* target = canvas->getAddr(area.left, y);
        for (int x = area.left; x < area.right; ++x, ++source, ++target) {
            const int index = *source;
            // Indexes run from 0 to 255, so a transparentIndex of -1 matches none of them.
            if (index == frame.transparentIndex || index >= count) continue;
            *target = colors[index];
        }
    }
}

bool GIFMovie::onGetBitmap(Bitmap* canvas)
{
    // Empty sizes are refused before allocateCanvas(), because allocateBitmap() requires positive
    // sides.
    if (m_frames.empty() || m_screenWidth <= 0 || m_screenHeight <= 0) return false;
    const int target = m_currentIndex;
    int start = 0;
    if (m_lastDrawnIndex >= 0 && canvas->isValid()) {
        if (target == m_lastDrawnIndex) return true;
        // The canvas holds only the latest result, so going back means replaying: after frame 3,
        // target 5 composites 4 and 5, while target 1 composites 0 and 1.
        start = target < m_lastDrawnIndex ? 0 : m_lastDrawnIndex + 1;
    } else if (!allocateCanvas(canvas)) {
        return false;
    }

    for (int i = start; i <= target; ++i) {
        const Frame& frame = m_frames[i];
        if (i == 0) {
            m_paintColor = paintingColor();
            canvas->eraseColor(m_paintColor);
            m_backup.eraseColor(m_paintColor);
        } else {
            dispose(canvas, m_frames[i - 1], frame);
        }
        // Saved after the previous frame is disposed of and before this one is drawn, so the
        // backup holds exactly what this frame's disposal must bring back.
        if (frame.disposal == kDisposePrevious) {
            std::memcpy(m_backup.getRGBA(), canvas->getRGBA(), canvas->byteLength());
        }
        // The target is drawn whatever its disposal, since it is the frame to show; that disposal
        // takes effect when a later call moves on to the next frame. The skip comes after the
        // backup, which the next pass may swap in.
        if (i < target && (frame.disposal == kDisposeBackground || frame.disposal == kDisposePrevious)) continue;
        draw(canvas, frame);
    }
    m_lastDrawnIndex = target;
    return true;
}

#ifndef QV_PLUGIN_GIF_FRAMEDATA_H
#define QV_PLUGIN_GIF_FRAMEDATA_H

// What a player needs to know of one frame: how long it shows (milliseconds) and which frame of the file it is
// (-1 for none).
struct FrameData {
    unsigned int m_duration = 0;
    int m_index = -1;

    FrameData() = default;
    FrameData(unsigned int duration, int index) : m_duration(duration), m_index(index) {}
};

#endif

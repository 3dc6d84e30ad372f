#ifndef QV_APP_TOUCHRECORDER_H
#define QV_APP_TOUCHRECORDER_H

#include <fstream>
#include <string>

class CCEGLView;

// Hands a window's touches to the director's touch input and, once open() has named a file, writes each of them as a
// replay line "FRAME PHASE ID X Y" in GL points (the player's --input format), so a windowed run replays headless.
// attach() sets the view's touch callback; the recorder must outlive the view's use of it (detach() clears it).
class TouchRecorder {
public:
    ~TouchRecorder();
    // False, with a log line, when the file cannot be written.
    bool open(const std::string& path);
    void attach(CCEGLView* view);
    void detach();
    // The frame, counted from 0, in which the touches that arrive from now on are delivered.
    void setNextFrame(unsigned int frame) { m_frame = frame; }

private:
    void touch(int phase, int id, float viewX, float viewY);

    CCEGLView* m_view = nullptr;
    std::ofstream m_file;
    unsigned int m_frame = 0;
};

#endif

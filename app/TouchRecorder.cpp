/*
 * Passes each touch of the attached view to the director's queue and, while a recording file is
 * open, also writes it as a line of text. attach() routes the view's callback to touch(), which
 * stamps each line with the frame last given to setNextFrame().
 */
#include "app/TouchRecorder.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLog.h"
#include "CCTouchInput.h"

TouchRecorder::~TouchRecorder() { detach(); }

bool TouchRecorder::open(const std::string& path)
{
    m_file.open(path, std::ios::out | std::ios::trunc);
    if (!m_file) {
        CCLog("qvplayer: cannot write the touch recording %s", path.c_str());
        return false;
    }
    m_file << "# frame phase id x y (GL points), as --input reads them\n";
    return true;
}

void TouchRecorder::attach(CCEGLView* view)
{
    // Clears the callback on any earlier view, which would otherwise go on calling this recorder.
    detach();
    m_view = view;
    view->setTouchCallback([this](int phase, int id, float x, float y) { touch(phase, id, x, y); });
}

void TouchRecorder::detach()
{
    if (m_view) m_view->setTouchCallback(nullptr);
    m_view = nullptr;
}

void TouchRecorder::touch(int phase, int id, float viewX, float viewY)
{
    CCDirector* director = CCDirector::sharedDirector();
    // The queue takes view coordinates; only the recorded line is converted to GL points.
    director->getTouchInput()->queueTouch(phase, id, viewX, viewY);
    if (!m_file.is_open()) return;
    const CCPoint gl = director->convertToGL(CCPoint(viewX, viewY));
    InputEvent event;
    event.frame = static_cast<int>(m_frame);
    event.phase = phase;
    event.id = id;
    event.x = gl.x;
    event.y = gl.y;
    // A line at a time, so a run that crashes keeps what it recorded.
    m_file << CCTouchInput::formatInputLine(event) << std::endl;
}

#ifndef QV_LOOPBACKSERVER_H
#define QV_LOOPBACKSERVER_H

#include <sys/types.h>

#include <string>
#include <vector>

// A test server script run with python3 on a free port of 127.0.0.1. The script gets the arguments after its path and
// must print "PORT <n>" on its first line once it listens. The server is killed when this is destroyed.
class LoopbackServer {
public:
    LoopbackServer(const std::string& scriptPath, const std::vector<std::string>& arguments = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool isRunning() const { return m_port > 0; }
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(const std::string& path) const;

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

// Runs frames of the director's scheduler until done() holds or the time is up; true when done() held.
bool pumpFramesUntil(bool (*done)(void*), void* context, double seconds = 30);

template <class Predicate>
bool pumpFramesUntil(Predicate predicate, double seconds = 30)
{
    return pumpFramesUntil([](void* p) { return (*static_cast<Predicate*>(p))(); }, &predicate, seconds);
}

#endif

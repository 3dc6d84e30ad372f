/*
 * Starts a Python script as a child process, learns its port from its standard output and kills it
 * at destruction. The constructor blocks until the port line arrives, the script ends or the time
 * is up; isRunning() then tells whether a port was found. pumpFramesUntil drives the scheduler
 * while a test waits for replies.
 */
#include "LoopbackServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "CCDirector.h"
#include "CCScheduler.h"

extern char** environ;

namespace {

int readPort(int fd)
{
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // Short waits of 200 ms let the loop look at the deadline again even when the script
        // prints nothing.
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 200) <= 0) continue;
        char buffer[64];
        ssize_t got = read(fd, buffer, sizeof(buffer));
        if (got <= 0) break;
        line.append(buffer, static_cast<size_t>(got));
    }
    // "PORT 8123" gives 8123. A timeout or an early exit without that line gives 0, which
    // isRunning() reports as false.
    return line.compare(0, 5, "PORT ") == 0 ? std::atoi(line.c_str() + 5) : 0;
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& scriptPath, const std::vector<std::string>& arguments)
{
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words = {"python3", scriptPath};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must not change or go away before the
    // spawn.
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    if (posix_spawnp(&m_pid, "python3", &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, read would never see the end of the stream when the
    // script exits early.
    close(out[1]);
    if (m_pid > 0) m_port = readPort(out[0]);
    close(out[0]);
}

LoopbackServer::~LoopbackServer()
{
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(m_pid, nullptr, 0);
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

bool pumpFramesUntil(bool (*done)(void*), void* context, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    while (!done(context)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Each pass advances the scheduler by 1/60 s but sleeps only 2 ms, so scheduled time can
        // run faster than the clock that limits the wait.
        scheduler->update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

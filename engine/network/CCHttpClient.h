#ifndef QV_CCHTTPCLIENT_H
#define QV_CCHTTPCLIENT_H

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CCHttpRequest;
class CCScheduler;

// Sends CCHttpRequests on worker threads and delivers each completion on the render thread.
//
// send() retains the request and queues a copy of its settings; up to kWorkers exchanges run at once, each on a
// worker with its own transfer handle. Finished exchanges wait in a locked queue that the director's scheduler drains
// every frame: the results are copied into their requests, the callbacks run, and the requests are released. Workers
// never touch an engine object or the script host.
//
// destroyInstance() (never from a completion callback) abandons the exchanges that are still running (a worker notices
// within a fraction of a second), waits for the workers, and releases every request without calling it back.
class CCHttpClient {
public:
    static constexpr int kWorkers = 4;

    static CCHttpClient* getInstance();
    static void destroyInstance();

    // False, with a log line and nothing retained or called back, for a null request, an unknown method or a URL that
    // is not http:// or https://; also while the request is already on its way.
    bool send(CCHttpRequest* request);
    // Requests sent and not yet delivered.
    int pendingCount() const { return static_cast<int>(m_inFlight.size()); }

private:
    struct Job;
    struct Done;

    CCHttpClient();
    ~CCHttpClient();
    CCHttpClient(const CCHttpClient&) = delete;
    CCHttpClient& operator=(const CCHttpClient&) = delete;

    void startWorkers();
    void work();
    void deliver(float dt);
    void stopDelivering();
    static bool stopRequested(void* client);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<Job>> m_jobs;   // guarded by m_mutex
    std::deque<std::unique_ptr<Done>> m_done;  // guarded by m_mutex
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_workers;
    std::vector<CCHttpRequest*> m_inFlight;  // retained; render thread only
    CCScheduler* m_scheduler = nullptr;      // retained while a delivery function is scheduled on it
    unsigned int m_drainId = 0;              // that function; 0 when none is scheduled
};

#endif

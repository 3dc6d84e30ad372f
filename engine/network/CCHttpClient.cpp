/*
 * Runs HTTP exchanges on worker threads while the engine objects stay on the render thread. send()
 * turns a request into a Job, work() performs it and queues a Done, and deliver(), run by the
 * scheduler, fills the request and calls back. m_mutex guards the two queues; m_inFlight and the
 * scheduler fields have no lock, so send() and destroyInstance() belong on the render thread. The
 * reference taken in send() is given up in deliver() or in the destructor.
 */
#include "CCHttpClient.h"

#include "CCDirector.h"
#include "CCHttpRequest.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "CCScriptSupport.h"
#include "HttpTransfer.h"

// Holds its own copy of the settings, so a worker has no need to read the request.
struct CCHttpClient::Job {
    CCHttpRequest* request;  // identifies the request; never dereferenced off the render thread
    HttpTransferSpec spec;
};

struct CCHttpClient::Done {
    CCHttpRequest* request;
    HttpTransferOutcome outcome;
};

namespace {

CCHttpClient* s_client = nullptr;

const char* methodName(CCHttpRequest::HttpRequestType type)
{
    switch (type) {
        case CCHttpRequest::kHttpGet: return "GET";
        case CCHttpRequest::kHttpPost: return "POST";
        case CCHttpRequest::kHttpPut: return "PUT";
        case CCHttpRequest::kHttpDelete: return "DELETE";
        default: return nullptr;
    }
}

bool hasWebScheme(const std::string& url)
{
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

}  // namespace

CCHttpClient* CCHttpClient::getInstance()
{
    if (!s_client) s_client = new CCHttpClient();
    return s_client;
}

void CCHttpClient::destroyInstance()
{
    delete s_client;
    s_client = nullptr;
}

CCHttpClient::CCHttpClient() = default;

CCHttpClient::~CCHttpClient()
{
    {
        // Setting the flag under the lock keeps a worker from missing the wake-up between testing
        // its condition and going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    // Workers use the queues and the mutex through this, so they must all have ended before any
    // member is destroyed.
    for (std::thread& worker : m_workers) worker.join();
    stopDelivering();
    // Requests still listed hold the reference from send(), including those whose results were
    // queued but not delivered.
    for (CCHttpRequest* request : m_inFlight) request->release();
}

bool CCHttpClient::send(CCHttpRequest* request)
{
    if (!request) {
        CCLog("CCHttpClient: send without a request");
        return false;
    }
    const char* method = methodName(request->getRequestType());
    if (!method) {
        CCLog("CCHttpClient: request \"%s\" has an unknown method", request->getTag());
        return false;
    }
    std::string url = request->getUrl();
    if (!hasWebScheme(url)) {
        CCLog("CCHttpClient: request \"%s\": only http:// and https:// URLs are sent", request->getTag());
        return false;
    }
    // A request may be listed once only, since deliver() finds its entry by pointer and a second
    // exchange would overwrite the same response.
    for (CCHttpRequest* pending : m_inFlight) {
        if (pending == request) {
            CCLog("CCHttpClient: request \"%s\" is already on its way", request->getTag());
            return false;
        }
    }

    std::unique_ptr<Job> job(new Job{request, HttpTransferSpec()});
    job->spec.method = method;
    job->spec.url = url;
    job->spec.headers = request->getHeaders();
    // Copying by length keeps zero bytes in the body.
    job->spec.body.assign(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize()));
    // Seconds become milliseconds, so 2.5 gives 2500; zero or less leaves the default of the spec.
    if (request->getTimeout() > 0) job->spec.timeoutMs = static_cast<long>(request->getTimeout() * 1000);

    request->retain();
    // The old response is cleared only after every check has passed, so a refused request keeps
    // what it had.
    request->beginExchange();
    m_inFlight.push_back(request);
    // Delivery is scheduled only while requests are in flight, and interval 0 runs it every frame.
    // The scheduler is retained so that stopDelivering() can unschedule from the same object.
    if (m_drainId == 0) {
        m_scheduler = CCDirector::sharedDirector()->getScheduler();
        m_scheduler->retain();
        m_drainId = m_scheduler->scheduleFunction([this](float dt) { deliver(dt); }, 0);
    }
    startWorkers();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void CCHttpClient::startWorkers()
{
    // The threads start with the first accepted request and live until the destructor.
    if (!m_workers.empty()) return;
    for (int i = 0; i < kWorkers; ++i) m_workers.emplace_back([this] { work(); });
}

// A static function with a void pointer, as the transfer takes it; the flag is atomic, so it is
// read without the lock.
bool CCHttpClient::stopRequested(void* client) { return static_cast<CCHttpClient*>(client)->m_stopping; }

void CCHttpClient::work()
{
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The condition covers spurious wake-ups and jobs queued before this worker began to
            // wait.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // The transfer runs unlocked, so other workers and send() can use the queues meanwhile.
        // Results therefore queue in order of completion, not of sending.
        std::unique_ptr<Done> done(new Done{job->request, HttpTransfer::perform(job->spec, stopRequested, this)});
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done.push_back(std::move(done));
    }
}

void CCHttpClient::deliver(float)
{
    std::deque<std::unique_ptr<Done>> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taking the whole queue at once lets the callbacks run without the lock; one that calls
        // send() would otherwise lock m_mutex twice on the same thread.
        finished.swap(m_done);
    }
    for (std::unique_ptr<Done>& done : finished) {
        CCHttpRequest* request = done->request;
        // The entry goes before the callbacks run, so a callback may send the same request again.
        for (auto it = m_inFlight.begin(); it != m_inFlight.end(); ++it) {
            if (*it == request) {
                m_inFlight.erase(it);
                break;
            }
        }
        HttpTransferOutcome& outcome = done->outcome;
        // The error must be logged here, before finishExchange takes the string by move.
        if (!outcome.completed) {
            CCLog("CCHttpClient: request \"%s\" failed: %s", request->getTag(), outcome.error.c_str());
        }
        request->finishExchange(outcome.completed, outcome.status, std::move(outcome.headers),
                                std::move(outcome.body), std::move(outcome.error));
        if (request->m_callback) request->m_callback(request);
        CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (engine && request->getScriptHandler() != 0) {
            engine->executeObjectEvent(request->getScriptHandler(), request, "CCHttpRequest");
        }
        // This may destroy the request, so nothing may use it afterwards.
        request->release();
    }
    // Tested after all callbacks, because one of them may have sent a new request that still needs
    // delivery.
    if (m_inFlight.empty()) stopDelivering();
}

void CCHttpClient::stopDelivering()
{
    if (m_drainId == 0) return;
    m_scheduler->unscheduleFunction(m_drainId);
    m_scheduler->release();
    m_scheduler = nullptr;
    m_drainId = 0;
}

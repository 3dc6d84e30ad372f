// A small GET on loopback through the HTTP request object (worker thread, locked queue, delivery by the scheduler)
// against plain libcurl doing the same exchange on the calling thread with a fresh handle, as the workers do.
// The server is a thread of this process that answers each connection with a fixed 5-byte body and closes it.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "CCDirector.h"
#include "CCHttpClient.h"
#include "CCHttpRequest.h"
#include "CCScheduler.h"

namespace {

// Serves one connection at a time on a single thread, so requests sent together queue in the
// listen backlog until their turn.
class TinyServer {
public:
    TinyServer()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_socket, 64);
        socklen_t length = sizeof address;
        // The port in the zeroed address was 0, which lets the system choose a free one; reading
        // the address back is how url() learns it.
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Started last, because serve() uses the listening socket at once.
        m_thread = std::thread([this] { serve(); });
    }
    ~TinyServer()
    {
        // The flag has to be set before the shutdown: that call wakes a blocked accept with an
        // error, and serve() then tests the flag to leave its loop.
        m_stop = true;
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
        m_thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/hello"; }

private:
    void serve()
    {
        static const char kAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
        while (!m_stop) {
            int client = accept(m_socket, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // The headers may arrive over several reads, so the text gathered so far is searched
            // for the blank line that ends them; a GET has no body after it.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = read(client, buffer, sizeof buffer);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // The minus 1 leaves out the terminating NUL, so exactly the 5 bytes of "hello"
            // promised by Content-Length follow the headers.
            ssize_t sent = write(client, kAnswer, sizeof kAnswer - 1);
            (void)sent;
            close(client);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TinyServer& server()
{
    // Built on the first call and shared by both benchmarks, so its set-up falls outside their
    // timed loops.
    static TinyServer instance;
    return instance;
}

// libcurl takes any return value other than the number of bytes offered as a write error and
// aborts the transfer.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

void curlOnce(const std::string& url)
{
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_perform(handle);
    curl_easy_cleanup(handle);
}

// Sends count requests at once and runs frames until all have been delivered.
void clientBatch(const std::string& url, int count)
{
    std::vector<CCHttpRequest*> requests;
    for (int i = 0; i < count; ++i) {
        CCHttpRequest* request = new CCHttpRequest();
        request->setUrl(url.c_str());
        CCHttpClient::getInstance()->send(request);
        requests.push_back(request);
    }
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    // Delivery happens inside update(), so this thread must keep running frames for the count to
    // reach 0; the yield gives the other threads a chance to run.
    while (CCHttpClient::getInstance()->pendingCount() > 0) {
        scheduler->update(1.0f / 60);
        std::this_thread::yield();
    }
    // Drops the reference held since new, only after nothing is pending.
    for (CCHttpRequest* request : requests) request->release();
}

void BM_RequestObject(benchmark::State& state)
{
    const std::string url = server().url();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) clientBatch(url, count);
    state.SetItemsProcessed(state.iterations() * count);
}
// Wall time is used because much of the work runs on other threads, which the calling thread's CPU
// time would miss.
BENCHMARK(BM_RequestObject)->Arg(1)->Arg(16)->UseRealTime();

void BM_PlainCurlOnCallingThread(benchmark::State& state)
{
    const std::string url = server().url();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) curlOnce(url);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainCurlOnCallingThread)->Arg(1)->Arg(16)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

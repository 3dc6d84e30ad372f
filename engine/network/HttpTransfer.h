#ifndef QV_HTTPTRANSFER_H
#define QV_HTTPTRANSFER_H

#include <string>
#include <vector>

// One HTTP exchange as plain values, so that a worker thread never touches an engine object: the client copies a
// request into a Spec on the render thread, the worker performs it into an Outcome, and the render thread copies the
// Outcome back into the request.
struct HttpTransferSpec {
    std::string method;  // "GET", "POST", "PUT" or "DELETE"
    std::string url;
    std::vector<std::string> headers;  // "Name: value" lines
    std::string body;                  // sent for POST and PUT
    long timeoutMs = 0;                // whole exchange; 0 keeps the default
    long connectTimeoutMs = 0;         // 0 keeps the default
};

struct HttpTransferOutcome {
    bool completed = false;  // a whole answer arrived (of any status)
    long status = 0;         // HTTP status; 0 when no status line came
    std::vector<std::string> headers;  // response header lines as received, without line ends
    std::vector<char> body;            // empty unless completed
    std::string error;                 // why the exchange failed; empty when completed
};

// Performs exchanges with its own transfer handle, made and freed on the calling thread (one per exchange, never
// shared between threads).
//
// Every exchange speaks HTTP or HTTPS only, verifies TLS peers and host names against the platform's trusted
// certificates, follows no redirect (a 3xx answer is delivered as it is), uses no signals, and caps the answer at
// kMaxResponseBytes. shouldStop is polled while the exchange runs; returning true abandons it.
class HttpTransfer {
public:
    static constexpr size_t kMaxResponseBytes = 64u << 20;
    static constexpr long kDefaultTimeoutMs = 60000;
    static constexpr long kDefaultConnectTimeoutMs = 30000;

    static HttpTransferOutcome perform(const HttpTransferSpec& spec, bool (*shouldStop)(void*), void* stopContext);

    // The pieces every transfer of the game is built from, the updater's included. createHandle gives a new CURL*
    // (null when none can be made), initialising libcurl on first use; applyPolicy points a handle at url under the
    // rules above: HTTP or HTTPS only, TLS peers and host names verified, no redirect, no signals.
    static void* createHandle();
    static void applyPolicy(void* handle, const std::string& url);
};

#endif

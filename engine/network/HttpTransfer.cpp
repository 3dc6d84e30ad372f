/*
 * Runs one blocking HTTP exchange with libcurl and returns the result as plain values. perform()
 * makes a handle, applies the shared policy, sets limits and method, and lets libcurl call back
 * into a Sink on its own stack while the transfer runs. The callbacks fill the outcome's body and
 * headers and poll for a stop. Afterwards the libcurl result code and the Sink's flag decide which
 * error is reported.
 */
#include "HttpTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// What the callbacks share during one perform() call. It borrows its pointers, so it must not
// outlive that call.
struct Sink {
    HttpTransferOutcome* outcome;
    bool tooLarge = false;
    bool (*shouldStop)(void*);
    void* stopContext;
};

size_t appendBody(char* data, size_t size, size_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    std::vector<char>& body = sink->outcome->body;
    // Tested before copying, so an answer of exactly the limit (67,108,864 bytes) passes. With
    // 67,108,000 bytes held, a chunk of 1,000 is refused. Returning 0 for a non-empty chunk makes
    // libcurl stop with a write error, and tooLarge records the reason.
    if (body.size() + bytes > HttpTransfer::kMaxResponseBytes) {
        sink->tooLarge = true;
        return 0;
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

size_t appendHeader(char* data, size_t size, size_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    // The data has no terminating zero, so the length must be given.
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::vector<std::string>& headers = sink->outcome->headers;
    // A status line starts the headers of a new answer (after "100 Continue", say): only the last answer counts.
    if (line.compare(0, 5, "HTTP/") == 0) headers.clear();
    if (!line.empty()) headers.push_back(line);
    // The untrimmed size: any other number would tell libcurl that the write failed.
    return bytes;
}

int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    Sink* sink = static_cast<Sink*>(user);
    // A non-zero result makes libcurl end with CURLE_ABORTED_BY_CALLBACK. Without a shouldStop
    // function the exchange runs on.
    return sink->shouldStop && sink->shouldStop(sink->stopContext) ? 1 : 0;
}

struct HandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// A method other than the three tested here is sent as GET. PUT takes the POST path for its body
// and then changes just the verb.
void setMethod(CURL* handle, const HttpTransferSpec& spec)
{
    if (spec.method == "POST" || spec.method == "PUT") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so spec.body must stay unchanged until the
        // transfer ends. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, spec.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
        if (spec.method == "PUT") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (spec.method == "DELETE") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }
}

}  // namespace

void* HttpTransfer::createHandle()
{
    static std::once_flag initialised;
    // Worker threads may arrive here together; call_once makes the others wait until the global
    // set-up is done.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return curl_easy_init();
}

void HttpTransfer::applyPolicy(void* handle, const std::string& url)
{
    CURL* h = static_cast<CURL*>(handle);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals belong to the whole process, which does not suit transfers on several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
}

HttpTransferOutcome HttpTransfer::perform(const HttpTransferSpec& spec, bool (*shouldStop)(void*), void* stopContext)
{
    HttpTransferOutcome outcome;
    std::unique_ptr<CURL, HandleDeleter> handle(static_cast<CURL*>(createHandle()));
    if (!handle) {
        outcome.error = "cannot create a transfer handle";
        return outcome;
    }
    CURL* h = handle.get();
    Sink sink{&outcome, false, shouldStop, stopContext};
    char errorText[CURL_ERROR_SIZE] = {0};

    applyPolicy(h, spec.url);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, spec.timeoutMs > 0 ? spec.timeoutMs : kDefaultTimeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     spec.connectTimeoutMs > 0 ? spec.connectTimeoutMs : kDefaultConnectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &sink);
    // Progress reports are off by default, and checkStop would then not be called.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkStop);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &sink);
    setMethod(h, spec);

    std::unique_ptr<curl_slist, ListDeleter> headerList;
    for (const std::string& header : spec.headers) {
        curl_slist* grown = curl_slist_append(headerList.get(), header.c_str());
        if (!grown) break;
        // Appending to a non-empty list returns the same head. Ownership is given up first, or
        // reset() would free the list it is about to hold.
        headerList.release();
        headerList.reset(grown);
    }
    if (headerList) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());

    CURLcode code = curl_easy_perform(h);
    // Read after a failure too, so an answer that was cut off still shows its status.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &outcome.status);
    outcome.completed = code == CURLE_OK;
    if (!outcome.completed) {
        // A broken answer is not handed on as if it were whole.
        outcome.body.clear();
        // Tested first, because libcurl itself reports this case as a mere write error.
        if (sink.tooLarge) {
            outcome.error = "the answer is larger than the limit";
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            outcome.error = "cancelled";
        } else {
            outcome.error = errorText[0] ? errorText : curl_easy_strerror(code);
        }
    }
    return outcome;
}

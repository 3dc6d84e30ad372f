/*
 * Runs one HTTP exchange through curl, blocking the calling thread until it ends. perform()
 * creates a handle, applies the fixed policy, the limits and the method, and then lets curl call
 * back into the functions below. Those callbacks share one Sink, through which they fill the
 * outcome and learn whether to stop. The handle and the header list are freed on every way out.
 */
#include "HttpTransfer.h"

#include "CCCurl.h"

#include <memory>

namespace {

// Lives on the stack of perform() and only borrows its pointers, so it is valid just for the
// length of that call.
struct Sink {
    HttpTransferOutcome* outcome;
    bool tooLarge = false;
    bool (*shouldStop)(void*);
    void* stopContext;
};

// Returning fewer bytes than curl handed over makes it end the transfer with a write error;
// tooLarge records the real reason for perform(). A body of exactly kMaxResponseBytes is still
// accepted.
size_t appendBody(char* data, size_t size, size_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    std::vector<char>& body = sink->outcome->body;
    if (body.size() + bytes > HttpTransfer::kMaxResponseBytes) {
        sink->tooLarge = true;
        return 0;
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

// Curl passes one header line per call, with its line ending and no terminating zero. The blank
// line that closes the headers becomes empty and is not stored. The result must be the untrimmed
// byte count, or curl takes it for a failure.
size_t appendHeader(char* data, size_t size, size_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::vector<std::string>& headers = sink->outcome->headers;
    // A status line starts the headers of a new answer (after "100 Continue", say): only the last answer counts.
    if (line.compare(0, 5, "HTTP/") == 0) headers.clear();
    if (!line.empty()) headers.push_back(line);
    return bytes;
}

// Curl calls this repeatedly during the transfer; a non-zero result ends it with
// CURLE_ABORTED_BY_CALLBACK. Without a shouldStop function it never stops.
int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    Sink* sink = static_cast<Sink*>(user);
    return sink->shouldStop && sink->shouldStop(sink->stopContext) ? 1 : 0;
}

struct HandleDeleter {
    void operator()(CURL* handle) const { CCCurl::api().cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { CCCurl::api().slistFreeAll(list); }
};

void setMethod(CURL* handle, const HttpTransferSpec& spec)
{
    if (spec.method == "POST" || spec.method == "PUT") {
        CCCurl::api().setopt(handle, CURLOPT_POST, 1L);
        // Curl keeps this pointer without copying the bytes, so spec.body must stay unchanged
        // until the transfer ends. The explicit size on the next line lets the body contain zeros.
        CCCurl::api().setopt(handle, CURLOPT_POSTFIELDS, spec.body.data());
        CCCurl::api().setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
        // A PUT is set up as a POST with another method name, so both send the body in the same
        // way.
        if (spec.method == "PUT") CCCurl::api().setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (spec.method == "DELETE") {
        CCCurl::api().setopt(handle, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else {
        CCCurl::api().setopt(handle, CURLOPT_HTTPGET, 1L);
    }
}

}  // namespace

// Null both when the library cannot be opened and when curl cannot make a handle.
void* HttpTransfer::createHandle()
{
    const CCCurl* curl = CCCurl::open();
    return curl ? curl->init() : nullptr;
}

void HttpTransfer::applyPolicy(void* handle, const std::string& url)
{
    CURL* h = static_cast<CURL*>(handle);
    CCCurl::api().setopt(h, CURLOPT_URL, url.c_str());
    CCCurl::api().setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 302 comes back to the caller as the answer, with its headers.
    CCCurl::api().setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    CCCurl::api().setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks curl to check that the certificate was issued for the host in the URL.
    CCCurl::api().setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which does not work well with several
    // threads.
    CCCurl::api().setopt(h, CURLOPT_NOSIGNAL, 1L);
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
    CCCurl::api().setopt(h, CURLOPT_ERRORBUFFER, errorText);
    CCCurl::api().setopt(h, CURLOPT_TIMEOUT_MS, spec.timeoutMs > 0 ? spec.timeoutMs : kDefaultTimeoutMs);
    CCCurl::api().setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     spec.connectTimeoutMs > 0 ? spec.connectTimeoutMs : kDefaultConnectTimeoutMs);
    CCCurl::api().setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    CCCurl::api().setopt(h, CURLOPT_WRITEDATA, &sink);
    CCCurl::api().setopt(h, CURLOPT_HEADERFUNCTION, appendHeader);
    CCCurl::api().setopt(h, CURLOPT_HEADERDATA, &sink);
    // Curl leaves the progress function uncalled unless this is 0, and checkStop() would then
    // never run.
    CCCurl::api().setopt(h, CURLOPT_NOPROGRESS, 0L);
    CCCurl::api().setopt(h, CURLOPT_XFERINFOFUNCTION, checkStop);
    CCCurl::api().setopt(h, CURLOPT_XFERINFODATA, &sink);
    setMethod(h, spec);

    std::unique_ptr<curl_slist, ListDeleter> headerList;
    for (const std::string& header : spec.headers) {
        curl_slist* grown = CCCurl::api().slistAppend(headerList.get(), header.c_str());
        if (!grown) break;
        // Appending to a non-empty list returns the same head pointer. Letting go of it first
        // keeps reset() from freeing the list that was just extended.
        headerList.release();
        headerList.reset(grown);
    }
    if (headerList) CCCurl::api().setopt(h, CURLOPT_HTTPHEADER, headerList.get());

    CURLcode code = CCCurl::api().perform(h);
    // Read after a failure too, so a status that arrived before the break is kept; it is 0 when
    // none came.
    CCCurl::api().getinfo(h, CURLINFO_RESPONSE_CODE, &outcome.status);
    // Tells whether the transfer ran to its end, not whether the server agreed: a 404 is completed
    // as well.
    outcome.completed = code == CURLE_OK;
    if (!outcome.completed) {
        // A broken answer is not handed on as if it were whole.
        outcome.body.clear();
        // Tested first because curl itself reports only a write error in this case.
        if (sink.tooLarge) {
            outcome.error = "the answer is larger than the limit";
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            outcome.error = "cancelled";
        } else {
            // Curl does not fill the buffer for every error, so its general text for the code
            // stands in.
            outcome.error = errorText[0] ? errorText : CCCurl::api().strerror(code);
        }
    }
    return outcome;
}

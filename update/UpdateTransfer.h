#ifndef QV_UPDATE_UPDATETRANSFER_H
#define QV_UPDATE_UPDATETRANSFER_H

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// One HTTP transfer handle, owned by one thread at a time: the version check creates it on the render thread and, when
// a download follows, hands it to the worker, which releases it.
//
// Every transfer verifies TLS peers and host names against the platform's trusted certificates, speaks HTTP or HTTPS
// only, follows no redirect (a redirect is an answer other than 200), uses no signals (the handle runs on a worker
// thread) and gives up when fewer than 1 byte a second arrive for 30 seconds.
class UpdateTransfer {
public:
    struct Result {
        bool completed = false;  // the transfer ran to its end
        long status = 0;         // HTTP status; 0 when no answer came
        bool aborted = false;    // the progress function asked to stop
        bool writeFailed = false;
    };
    // Bytes received so far and the expected total (0 while unknown or while the answer is not 200); false abandons
    // the transfer.
    using Progress = std::function<bool(long long received, long long total)>;

    // Null, with a log line, when no handle can be made.
    static std::unique_ptr<UpdateTransfer> create();
    ~UpdateTransfer();
    UpdateTransfer(const UpdateTransfer&) = delete;
    UpdateTransfer& operator=(const UpdateTransfer&) = delete;

    // The body is appended to text; a body longer than maxBytes fails the transfer. A non-zero timeout bounds both the
    // connection and the whole transfer (a server that stalls mid-answer fails it); 0 keeps the library's defaults.
    Result fetchText(const std::string& url, unsigned int timeoutSeconds, size_t maxBytes, std::string& text);
    // Streams the body to the file only when the answer is 200; any other answer writes nothing and stops at once.
    Result fetchToFile(const std::string& url, FILE* file, const Progress& progress);

private:
    explicit UpdateTransfer(void* handle) : m_handle(handle) {}
    void prepare(const std::string& url);
    Result perform();

    void* m_handle;  // CURL*, kept out of the header so users need not see libcurl
};

#endif

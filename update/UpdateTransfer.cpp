#include "update/UpdateTransfer.h"

#include "CCCurl.h"

#include "CCLog.h"
#include "HttpTransfer.h"

namespace {

const long kLowSpeedBytesPerSecond = 1;
const long kLowSpeedSeconds = 30;

struct TextSink {
    std::string* text;
    size_t maxBytes;
};

struct FileSink {
    CURL* handle;
    FILE* file;
    const UpdateTransfer::Progress* progress;
    bool writeFailed = false;
};

bool answeredOk(CURL* handle) {
    long status = 0;
    CCCurl::api().getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status == 200;
}

size_t appendText(char* data, size_t size, size_t count, void* user) {
    TextSink* sink = static_cast<TextSink*>(user);
    size_t bytes = size * count;
    // Returning less than was offered makes libcurl fail the transfer. With a limit of 10 and 8
    // bytes held, a chunk of 3 is refused whole and the 8 stay in text.
    if (sink->text->size() + bytes > sink->maxBytes) return 0;
    sink->text->append(data, bytes);
    return bytes;
}

size_t writeFile(char* data, size_t size, size_t count, void* user) {
    FileSink* sink = static_cast<FileSink*>(user);
    size_t bytes = size * count;
    // writeFailed stays false here, so the caller can tell a refused answer from a disk error.
    if (!answeredOk(sink->handle)) return 0;
    if (fwrite(data, 1, bytes, sink->file) != bytes) {
        sink->writeFailed = true;
        return 0;
    }
    return bytes;
}

int reportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    FileSink* sink = static_cast<FileSink*>(user);
    // The stop is honoured from the first call, even while connecting; sizes count only for the package itself.
    curl_off_t known = answeredOk(sink->handle) ? total : 0;
    // libcurl passes the total first, while Progress takes the received bytes first.
    return (*sink->progress)(received, known) ? 0 : 1;
}

}  // namespace

std::unique_ptr<UpdateTransfer> UpdateTransfer::create() {
    void* handle = HttpTransfer::createHandle();
    if (!handle) {
        CCLog("AssetsManagerEx: cannot create a transfer handle");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<UpdateTransfer>(new UpdateTransfer(handle));
}

UpdateTransfer::~UpdateTransfer() {
    CCCurl::api().cleanup(static_cast<CURL*>(m_handle));
}

void UpdateTransfer::prepare(const std::string& url) {
    CURL* handle = static_cast<CURL*>(m_handle);
    CCCurl::api().reset(handle);
    HttpTransfer::applyPolicy(handle, url);
    CCCurl::api().setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    CCCurl::api().setopt(handle, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
}

UpdateTransfer::Result UpdateTransfer::perform() {
    CURL* handle = static_cast<CURL*>(m_handle);
    Result result;
    CURLcode code = CCCurl::api().perform(handle);
    CCCurl::api().getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    result.completed = code == CURLE_OK;
    result.aborted = code == CURLE_ABORTED_BY_CALLBACK;
    if (code != CURLE_OK && code != CURLE_WRITE_ERROR && !result.aborted) {
        CCLog("AssetsManagerEx: transfer failed: %s", CCCurl::api().strerror(code));
    }
    return result;
}

UpdateTransfer::Result UpdateTransfer::fetchText(const std::string& url, unsigned int timeoutSeconds,
                                                 size_t maxBytes, std::string& text) {
    CURL* handle = static_cast<CURL*>(m_handle);
    prepare(url);
    TextSink sink{&text, maxBytes};
    CCCurl::api().setopt(handle, CURLOPT_WRITEFUNCTION, appendText);
    CCCurl::api().setopt(handle, CURLOPT_WRITEDATA, &sink);
    CCCurl::api().setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip,deflate");
    if (timeoutSeconds != 0) {
        CCCurl::api().setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeoutSeconds));
        CCCurl::api().setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    }
    return perform();
}

UpdateTransfer::Result UpdateTransfer::fetchToFile(const std::string& url, FILE* file, const Progress& progress) {
    CURL* handle = static_cast<CURL*>(m_handle);
    prepare(url);
    FileSink sink{handle, file, &progress};
    CCCurl::api().setopt(handle, CURLOPT_WRITEFUNCTION, writeFile);
    CCCurl::api().setopt(handle, CURLOPT_WRITEDATA, &sink);
    CCCurl::api().setopt(handle, CURLOPT_NOPROGRESS, 0L);
    CCCurl::api().setopt(handle, CURLOPT_XFERINFOFUNCTION, reportProgress);
    CCCurl::api().setopt(handle, CURLOPT_XFERINFODATA, &sink);
    Result result = perform();
    result.writeFailed = sink.writeFailed;
    return result;
}

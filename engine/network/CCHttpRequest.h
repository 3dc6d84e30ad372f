#ifndef QV_CCHTTPREQUEST_H
#define QV_CCHTTPREQUEST_H

#include <functional>
#include <string>
#include <vector>

#include "CCObject.h"
#include "CCScriptHandler.h"

// One HTTP exchange: what to send, and, once CCHttpClient has delivered it, what came back. Render thread only; the
// client copies the settings when the request is sent, so changing them afterwards affects only a later send.
//
// Success means a whole answer arrived with a 2xx status. Any other status is still a whole answer: its code, headers
// and bytes are kept and isSucceed is false. When the exchange itself fails (no connection, the peer closed it, the
// time ran out, TLS verification failed) the bytes are empty, the code is whatever status line arrived (usually 0) and
// getErrorBuffer says why.
//
// On completion the native callback runs first, then the script handler, which is called with the request.
class CCHttpRequest : public CCObject {
public:
    enum HttpRequestType { kHttpGet, kHttpPost, kHttpPut, kHttpDelete, kHttpUnknown };

    static CCHttpRequest* create();
    CCHttpRequest() = default;
    ~CCHttpRequest() override;

    // kHttpUnknown is refused when sending.
    void setRequestType(HttpRequestType type) { m_type = type; }
    HttpRequestType getRequestType() const { return m_type; }
    // Only http:// and https:// URLs are sent; a null URL counts as empty.
    void setUrl(const char* url) { m_url = url ? url : ""; }
    const char* getUrl() const { return m_url.c_str(); }
    // The body of a POST or PUT; bytes may include zeros. A null data clears it.
    void setRequestData(const char* data, int length);
    const char* getRequestData() const { return m_requestData.data(); }
    int getRequestDataSize() const { return static_cast<int>(m_requestData.size()); }
    // "Name: value" lines sent as they are; a line holding a line break is refused (logged and dropped), so that a
    // script cannot smuggle extra headers or a second request.
    void addHeader(const char* line);
    void setHeaders(const std::vector<std::string>& lines);
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    // Seconds for the whole exchange; 0 or less keeps the default of 60.
    void setTimeout(float seconds) { m_timeout = seconds; }
    float getTimeout() const { return m_timeout; }
    void setTag(const char* tag) { m_tag = tag ? tag : ""; }
    const char* getTag() const { return m_tag.c_str(); }

    using Callback = std::function<void(CCHttpRequest*)>;
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    // Replaces, and releases, an earlier handler.
    void registerScriptHandler(int handler);
    void unregisterScriptHandler();
    int getScriptHandler() const { return m_scriptHandler.get(); }

    // Response, valid once isFinished is true.
    bool isFinished() const { return m_finished; }
    bool isSucceed() const { return m_succeeded; }
    int getResponseCode() const { return m_responseCode; }
    const std::vector<std::string>& getResponseHeaders() const { return m_responseHeaders; }
    // The value of the first response header with this name (case ignored), or empty.
    std::string getResponseHeader(const char* name) const;
    const std::vector<char>& getResponseData() const { return m_responseData; }
    // The bytes as a string of the same length (zeros kept), for scripts.
    std::string getResponseString() const { return std::string(m_responseData.begin(), m_responseData.end()); }
    int getResponseDataLength() const { return static_cast<int>(m_responseData.size()); }
    const char* getErrorBuffer() const { return m_error.c_str(); }

private:
    friend class CCHttpClient;
    // Called by the client on the render thread: resets the response before a send, fills it on completion.
    void beginExchange();
    void finishExchange(bool completed, long status, std::vector<std::string> headers, std::vector<char> body,
                        std::string error);

    HttpRequestType m_type = kHttpGet;
    std::string m_url;
    std::string m_requestData;
    std::vector<std::string> m_headers;
    float m_timeout = 0;
    std::string m_tag;
    Callback m_callback;
    CCScriptHandler m_scriptHandler;

    bool m_finished = false;
    bool m_succeeded = false;
    int m_responseCode = 0;
    std::vector<std::string> m_responseHeaders;
    std::vector<char> m_responseData;
    std::string m_error;
};

#endif

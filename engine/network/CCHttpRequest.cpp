/*
 * Holds the settings and the answer of one HTTP exchange. The setters fill in what is to be sent,
 * beginExchange() wipes the previous answer, and finishExchange() stores the new one and decides
 * whether it counts as a success. Nothing here does any network work or takes a lock.
 */
#include "CCHttpRequest.h"

#include <strings.h>

#include "CCLog.h"
#include "CCScriptSupport.h"

CCHttpRequest* CCHttpRequest::create()
{
    CCHttpRequest* request = new CCHttpRequest();
    request->autorelease();
    return request;
}

CCHttpRequest::~CCHttpRequest() = default;

void CCHttpRequest::setRequestData(const char* data, int length)
{
    if (!data || length <= 0) {
        m_requestData.clear();
        return;
    }
    m_requestData.assign(data, static_cast<size_t>(length));
}

void CCHttpRequest::addHeader(const char* line)
{
    if (!line || !*line) return;
    std::string header(line);
    if (header.find_first_of("\r\n") != std::string::npos) {
        CCLog("CCHttpRequest: a header line with a line break is not sent");
        return;
    }
    m_headers.push_back(header);
}

void CCHttpRequest::setHeaders(const std::vector<std::string>& lines)
{
    m_headers.clear();
    // Goes through addHeader() so that each line meets the same checks; a refused line does not
    // stop the rest.
    for (const std::string& line : lines) addHeader(line.c_str());
}

void CCHttpRequest::registerScriptHandler(int handler) { m_scriptHandler.set(handler); }

void CCHttpRequest::unregisterScriptHandler() { registerScriptHandler(0); }

std::string CCHttpRequest::getResponseHeader(const char* name) const
{
    if (!name) return std::string();
    const size_t length = std::string(name).size();
    for (const std::string& line : m_responseHeaders) {
        // The length test keeps line[length] in range, and the colon must follow the name
        // directly, so "Content" does not match "Content-Type: text/html". For "Content-Type" the
        // colon is at 12 and the value starts at 14, after the space.
        if (line.size() > length && line[length] == ':' && strncasecmp(line.c_str(), name, length) == 0) {
            size_t start = line.find_first_not_of(" \t", length + 1);
            // A header with nothing after its colon gives the same empty string as a missing one.
            return start == std::string::npos ? std::string() : line.substr(start);
        }
    }
    return std::string();
}

// Clears only the response; the settings and callbacks stay, so the same request can be sent
// again.
void CCHttpRequest::beginExchange()
{
    m_finished = false;
    m_succeeded = false;
    m_responseCode = 0;
    m_responseHeaders.clear();
    m_responseData.clear();
    m_error.clear();
}

void CCHttpRequest::finishExchange(bool completed, long status, std::vector<std::string> headers,
                                   std::vector<char> body, std::string error)
{
    m_finished = true;
    m_responseCode = static_cast<int>(status);
    // A whole answer is not enough: 204 succeeds, while 304 and 404 do not.
    m_succeeded = completed && status >= 200 && status < 300;
    m_responseHeaders = std::move(headers);
    m_responseData = std::move(body);
    m_error = std::move(error);
    // Replaces the text passed in, for example with "HTTP status 404"; an exchange that broke off
    // keeps its own reason.
    if (completed && !m_succeeded) m_error = "HTTP status " + std::to_string(status);
}

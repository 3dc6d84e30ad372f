/*
 * Finds curl's functions in a shared library at run time and shares one table of them across the
 * process. load() fills a table or gives none at all, open() initialises curl and publishes the
 * table, and api() then reads it without checking.
 */
#include "CCCurl.h"

#include <mutex>

#include "CCLog.h"
#include "CCSharedLibrary.h"

namespace {

const CCCurl* s_opened = nullptr;

}  // namespace

std::unique_ptr<CCCurl> CCCurl::load(const char* file)
{
    CCSharedLibrary library(file);
    auto curl = std::make_unique<CCCurl>();
    const bool complete = library.isOpen() && library.find("curl_global_init", curl->globalInit) &&
                          library.find("curl_easy_init", curl->init) &&
                          library.find("curl_easy_setopt", curl->setopt) &&
                          library.find("curl_easy_perform", curl->perform) &&
                          library.find("curl_easy_getinfo", curl->getinfo) &&
                          library.find("curl_easy_reset", curl->reset) &&
                          library.find("curl_easy_cleanup", curl->cleanup) &&
                          library.find("curl_easy_strerror", curl->strerror) &&
                          library.find("curl_slist_append", curl->slistAppend) &&
                          library.find("curl_slist_free_all", curl->slistFreeAll);
    if (complete) return curl;
    CCLog("HTTP transfers are not available: %s", library.error().c_str());
    return nullptr;
}

const CCCurl* CCCurl::open()
{
    static std::once_flag opened;
    // A failure is final as well: later calls return null without trying the library again.
    std::call_once(opened, [] {
        std::unique_ptr<CCCurl> curl = load(QV_CURL_LIBRARY);
        // Ownership is given up on purpose: the table is never freed, so pointers from open() stay
        // valid on every thread.
        if (curl && curl->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) s_opened = curl.release();
    });
    return s_opened;
}

// Call only after open() has returned a non-null pointer.
const CCCurl& CCCurl::api() { return *s_opened; }

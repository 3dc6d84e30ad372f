#ifndef QV_CCCURL_H
#define QV_CCCURL_H

#include <curl/curl.h>

#include <memory>

// The transfer library's entry points, opened the first time a transfer needs them rather than linked: the library
// brings some thirty others with it, megabytes and milliseconds that a game which never downloads would pay at every
// launch. Only the types come from its header.
struct CCCurl {
    CURLcode (*globalInit)(long flags);
    CURL* (*init)();
    CURLcode (*setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*perform)(CURL* handle);
    CURLcode (*getinfo)(CURL* handle, CURLINFO info, ...);
    void (*reset)(CURL* handle);
    void (*cleanup)(CURL* handle);
    const char* (*strerror)(CURLcode code);
    curl_slist* (*slistAppend)(curl_slist* list, const char* text);
    void (*slistFreeAll)(curl_slist* list);

    // The installed library, opened and initialised once, by whichever thread asks first; null when it cannot be
    // opened (the reason is logged once). Thread-safe.
    static const CCCurl* open();
    // The entry points once open() has given them (a transfer handle exists).
    static const CCCurl& api();
    // Opens the library file and finds every entry point; null, with the reason logged, when one is missing.
    // The library stays loaded for the process.
    static std::unique_ptr<CCCurl> load(const char* file);
};

#endif

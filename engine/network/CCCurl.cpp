#include "CCCurl.h"

#include <dlfcn.h>

#include <mutex>

#include "CCLog.h"

namespace {

template <class Function>
bool find(void* library, const char* name, Function& entry)
{
    entry = reinterpret_cast<Function>(dlsym(library, name));
    return entry != nullptr;
}

const CCCurl* s_opened = nullptr;

}  // namespace

std::unique_ptr<CCCurl> CCCurl::load(const char* file)
{
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        CCLog("HTTP transfers are not available: %s", reason ? reason : file);
        return nullptr;
    }
    auto curl = std::make_unique<CCCurl>();
    const bool complete = find(library, "curl_global_init", curl->globalInit) &&
                          find(library, "curl_easy_init", curl->init) &&
                          find(library, "curl_easy_setopt", curl->setopt) &&
                          find(library, "curl_easy_perform", curl->perform) &&
                          find(library, "curl_easy_getinfo", curl->getinfo) &&
                          find(library, "curl_easy_reset", curl->reset) &&
                          find(library, "curl_easy_cleanup", curl->cleanup) &&
                          find(library, "curl_easy_strerror", curl->strerror) &&
                          find(library, "curl_slist_append", curl->slistAppend) &&
                          find(library, "curl_slist_free_all", curl->slistFreeAll);
    if (!complete) {
        CCLog("HTTP transfers are not available: %s lacks an entry point", file);
        dlclose(library);
        return nullptr;
    }
    return curl;
}

const CCCurl* CCCurl::open()
{
    static std::once_flag opened;
    std::call_once(opened, [] {
        std::unique_ptr<CCCurl> curl = load(QV_CURL_LIBRARY);
        if (curl && curl->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) s_opened = curl.release();
    });
    return s_opened;
}

const CCCurl& CCCurl::api() { return *s_opened; }

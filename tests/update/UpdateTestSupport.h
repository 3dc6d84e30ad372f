#ifndef QV_TESTS_UPDATE_UPDATETESTSUPPORT_H
#define QV_TESTS_UPDATE_UPDATETESTSUPPORT_H

// Fixtures of the updater tests: a loopback HTTP server, zip packages, a frame pump and recorded script calls.

#include <fcntl.h>
#include <minizip/zip.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "LoopbackServer.h"
#include "ScratchDir.h"
#include "StubScriptEngine.h"
#include "TestSupport.h"
#include "update/UpdatePaths.h"
#include "update/UpdateScriptBridge.h"

extern char** environ;

namespace updatetest {

// python3 serving tests/data/update/update_server.py on a free port of 127.0.0.1; stopped when destroyed.
class TestHttpServer : public LoopbackServer {
public:
    explicit TestHttpServer(const std::string& root) : LoopbackServer(testDataPath("update/update_server.py"), {root})
    {
    }
};

struct ZipEntry {
    std::string name;
    std::string content;
    bool stored = false;        // stored as is, so a test can find and damage the bytes
    size_t zeroBytes = 0;       // instead of content: this many zero bytes, written in pieces
    int level = Z_BEST_SPEED;   // deflate level
};

inline bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool written = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info{};
        int method = entry.stored ? 0 : Z_DEFLATED;
        written = written && zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                                   method, entry.level, 1) == ZIP_OK;
        written = written && zipWriteInFileInZip(zip, entry.content.data(),
                                                 static_cast<unsigned>(entry.content.size())) == ZIP_OK;
        const std::string zeros(1 << 20, '\0');
        for (size_t left = entry.zeroBytes; written && left > 0; left -= std::min(left, zeros.size())) {
            unsigned piece = static_cast<unsigned>(std::min(left, zeros.size()));
            written = zipWriteInFileInZip(zip, zeros.data(), piece) == ZIP_OK;
        }
        written = written && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

inline bool pumpUntil(const std::function<bool()>& done, double seconds = 30) {
    return pumpFramesUntil(done, seconds);
}

inline void pumpFrames(int frames) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    for (int i = 0; i < frames; ++i) scheduler->update(1.0f / 60);
}

// What the updater sent to scripts, through the bridge.
struct ScriptCalls {
    struct Call {
        int handler;
        std::string event;  // the event name, the number as text, or "" for a call without arguments
    };
    std::vector<Call> calls;
    StubScriptEngine* engine = nullptr;  // owned by the script engine manager; records the released handlers

    static ScriptCalls& shared() {
        static ScriptCalls instance;
        return instance;
    }
    static void connect() {
        shared() = ScriptCalls();
        UpdateScriptBridge::Hooks hooks;
        hooks.callWithEvent = [](int handler, const char* name) { shared().calls.push_back({handler, name}); };
        hooks.callWithNumber = [](int handler, int number) {
            shared().calls.push_back({handler, std::to_string(number)});
        };
        hooks.callWithoutArguments = [](int handler) { shared().calls.push_back({handler, ""}); };
        UpdateScriptBridge::setHooks(hooks);
        shared().engine = new StubScriptEngine();
        CCScriptEngineManager::sharedManager()->setScriptEngine(shared().engine);
    }
    static void disconnect() {
        UpdateScriptBridge::resetHooks();
        CCScriptEngineManager::sharedManager()->removeScriptEngine();
    }
    const std::vector<int>& released() const { return engine->released; }

    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.event);
        return names;
    }
    // The last event that ends an update: "success" or an error name.
    std::string outcome() const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->event.empty() || !isdigit(static_cast<unsigned char>(call->event[0]))) return call->event;
        }
        return "";
    }
};

}  // namespace updatetest

#endif

#ifndef QV_UPDATE_ASSETSMANAGEREX_H
#define QV_UPDATE_ASSETSMANAGEREX_H

#include <atomic>
#include <memory>
#include <string>

#include "update/PackageUnpacker.h"
#include <thread>

#include "CCScriptHandler.h"

class AssetsManagerExDelegateProtocol;
class UpdateTransfer;
struct UpdateMessage;

// Replaces the game's resources after installation.
//
// checkUpdate() fetches the version file on the calling thread; update() then downloads the zip package and unpacks
// it on a worker thread, into a staging folder inside the storage path. The files move into the storage path only
// when the success message is handled on the render thread, where the new version is also recorded and the storage
// path put in front of the file search paths, so that packaged files override installed ones. Progress, errors and
// success reach the render thread through the message pump (Helper), one message per frame, and from there the
// delegate first and the script handler after it.
//
// Only answers with HTTP status 200 are accepted, for the version file and for the package; any other answer is an
// error (404 on the package has its own code) and nothing of it is kept. A package that fails to unpack is deleted
// and forgotten, so the next update downloads it again.
//
// The manager may be destroyed at any time: the destructor stops the worker and waits for it (at most one progress
// call or one unpacking chunk), and drops the messages still queued. Everything except the worker runs on the render
// thread.
class AssetsManagerEx {
public:
    enum ErrorCode {
        kCreateFile = 0,
        kNetwork = 1,
        kNoNewVersion = 2,
        kUncompress = 3,
        kRemoteNoFound = 4,
        KStopByUser = 5,
    };

    class Helper;

    // Also finishes an install that a crash interrupted, and discards a half-unpacked staging folder.
    AssetsManagerEx(const char* packageUrl = nullptr, const char* versionFileUrl = nullptr,
                    const char* storagePath = nullptr);
    virtual ~AssetsManagerEx();
    AssetsManagerEx(const AssetsManagerEx&) = delete;
    AssetsManagerEx& operator=(const AssetsManagerEx&) = delete;

    // True when the fetched version differs from the installed one; the transfer handle is then kept for update().
    // False, with error kNetwork or kNoNewVersion queued, otherwise; also false, quietly, while a worker runs.
    virtual bool checkUpdate();
    // Does nothing while a worker runs or its messages are still queued, when a URL or the storage path is empty, or
    // when the package URL has no ".zip".
    virtual void update();

    const char* getPackageUrl() const { return m_packageUrl.c_str(); }
    void setPackageUrl(const char* url);
    const char* getVersionFileUrl() const { return m_versionFileUrl.c_str(); }
    void setVersionFileUrl(const char* url);
    const char* getStoragePath() const { return m_storagePath.c_str(); }
    // Appends "/" when missing.
    void setStoragePath(const char* path);

    // The installed version, from the user-default store.
    std::string getVersion();
    // Stores empty text under the key of version, without flushing.
    void deleteVersion();

    // Not owned.
    void setDelegate(AssetsManagerExDelegateProtocol* delegate) { m_delegate = delegate; }
    // Replaces, and releases, any earlier handler. The handler receives "success", the percent as decimal text, or
    // the error's event name.
    void registerScriptHandler(int handler);
    void unregisterScriptHandler();

    // Seconds; 0 keeps the transfer library's default. Applies to the version check, to its connection and to the
    // whole answer, so a stalled version server holds the frame no longer than this.
    void setConnectionTimeout(unsigned int timeout) { m_connectionTimeout = timeout; }
    unsigned int getConnectionTimeout() const { return m_connectionTimeout; }
    // The most a package may unpack to, all entries together (1 GiB by default); a larger package is refused before
    // anything is written, as an uncompress error.
    void setMaxUnpackedBytes(unsigned long long bytes) { m_maxUnpackedBytes = bytes; }
    unsigned long long getMaxUnpackedBytes() const { return m_maxUnpackedBytes; }

    // Also makes the key of stop the new key followed by "-stop", stores "0" under it and flushes.
    void setKeyOfVersion(const char* key);
    void setKeyOfDownLoadVersion(const char* key);
    void setTempPackageFileName(const char* name);
    const char* getKeyOfVersion() const { return m_keyOfVersion.c_str(); }
    const char* getKeyOfDownLoadVersion() const { return m_keyOfDownloadedVersion.c_str(); }
    const char* getTempPackageFileName() const { return m_tempPackageFileName.c_str(); }

    // Unless the update is finished: stores "1" under the key of stop, asks the worker to end, and stops the message
    // pump, so nothing more reaches the delegate or the scripts. A later update() starts afresh.
    void StopThread();
    bool GetIsDownLoadSuccess() const { return m_downloadSucceeded; }
    // True while the worker thread runs.
    bool isUpdating() const { return m_working; }

    // The script handler's event name for an error code: "errorUnknown" for a code without its own name.
    static const char* eventNameOf(int code);

private:
    void sendErrorMessage(ErrorCode code);
    void addStoragePathToSearchPaths() const;
    bool stopRequested(const std::string& keyOfStop) const;
    void recoverInterruptedInstall();
    void startWorker();
    void joinWorker();

    // Render-thread handling of the messages, called by the pump.
    void handleMessage(const UpdateMessage& message);
    void handleSuccess(const UpdateMessage& message);
    void handleProgress(int percent);
    void handleError(const UpdateMessage& message);

    std::string m_storagePath;
    std::string m_version;
    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_downloadedVersion;
    std::unique_ptr<UpdateTransfer> m_transfer;
    Helper* m_helper;
    std::thread m_worker;
    unsigned int m_connectionTimeout = 0;
    unsigned long long m_maxUnpackedBytes = PackageUnpacker::kDefaultMaxUnpackedBytes;
    AssetsManagerExDelegateProtocol* m_delegate = nullptr;
    CCScriptHandler m_scriptHandler;
    std::string m_keyOfVersion = "current-version-code";
    std::string m_keyOfDownloadedVersion = "downloaded-version-code";
    std::string m_tempPackageFileName = "zorvik-update-temp-package.zip";
    std::string m_keyOfStop = "current-version-code-stop";
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_downloadSucceeded{false};
    std::atomic<bool> m_working{false};
    bool m_finished = false;
    // Cleared by the destructor, so a message handler can tell that a delegate deleted the manager.
    std::shared_ptr<bool> m_alive;

    friend class Helper;
};

#endif

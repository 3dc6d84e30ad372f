#include "update/AssetsManagerEx.h"

#include <cstdio>

#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCUserDefault.h"
#include "update/AssetsManagerExDelegateProtocol.h"
#include "update/AssetsManagerExHelper.h"
#include "update/UpdateScriptBridge.h"
#include "update/UpdateStaging.h"
#include "update/UpdateTransfer.h"
#include "update/UpdateWorker.h"

namespace {

// A version file holds a few bytes; anything much longer is not one.
const size_t kMaxVersionFileBytes = 4096;
// The version file carries a 3-byte prefix (such as a UTF-8 byte-order mark) before the version.
const size_t kVersionPrefixBytes = 3;

std::string textOf(const char* text) {
    return text ? std::string(text) : std::string();
}

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

CCUserDefault* store() {
    return CCUserDefault::sharedUserDefault();
}

}  // namespace

AssetsManagerEx::AssetsManagerEx(const char* packageUrl, const char* versionFileUrl, const char* storagePath)
    : m_storagePath(withSlash(textOf(storagePath))),
      m_packageUrl(textOf(packageUrl)),
      m_versionFileUrl(textOf(versionFileUrl)),
      m_helper(nullptr),
      m_alive(std::make_shared<bool>(true)) {
    // A "1" left in the store by an earlier stop would make stopRequested true for this manager
    // too.
    store()->setStringForKey(m_keyOfStop.c_str(), "0");
    store()->flush();
    recoverInterruptedInstall();
    m_helper = new Helper(this);
}

AssetsManagerEx::~AssetsManagerEx() {
    m_stopRequested = true;
    joinWorker();
    *m_alive = false;
    m_helper->stop();
    m_helper->clear();
    m_helper->release();
    m_transfer.reset();
}

void AssetsManagerEx::recoverInterruptedInstall() {
    // An empty storage path, which is the constructor's default, leaves nothing to recover.
    if (m_storagePath.empty()) return;
    UpdateStaging::InstallRecord record;
    if (UpdateStaging(m_storagePath).recover(record)) addStoragePathToSearchPaths();
}

bool AssetsManagerEx::checkUpdate() {
    if (m_working) {
        CCLog("AssetsManagerEx: checkUpdate ignored while an update runs");
        return false;
    }
    // Drops a handle kept by an earlier check. update() runs this check itself, so calling
    // checkUpdate() first means the version file is fetched twice.
    m_transfer.reset();
    if (m_versionFileUrl.empty()) return false;
    m_transfer = UpdateTransfer::create();
    if (!m_transfer) return false;

    m_version.clear();
    UpdateTransfer::Result result =
        m_transfer->fetchText(m_versionFileUrl, m_connectionTimeout, kMaxVersionFileBytes, m_version);
    // An incomplete transfer and a status other than 200 both end as kNetwork. The text is cleared
    // so that an error page is never kept as a version.
    if (!result.completed || result.status != 200) {
        if (result.completed) CCLog("AssetsManagerEx: the version file answered HTTP status %ld", result.status);
        m_version.clear();
        m_transfer.reset();
        sendErrorMessage(kNetwork);
        return false;
    }
    // Eight bytes, a 3-byte prefix and "1.0.2", become "1.0.2". A body of three bytes or fewer is
    // kept whole.
    if (m_version.size() > kVersionPrefixBytes) m_version.erase(0, kVersionPrefixBytes);
    if (m_version == store()->getStringForKey(m_keyOfVersion.c_str())) {
        m_transfer.reset();
        sendErrorMessage(kNoNewVersion);
        // The current version's files already lie in the storage path, so it is added to the
        // search paths even though nothing is downloaded.
        addStoragePathToSearchPaths();
        return false;
    }
    return true;
}

void AssetsManagerEx::update() {
    if (m_working) return;
    // The worker may have ended while its success message still waits in the queue; starting again
    // now would run before that install is committed. With the pump halted the queue does not
    // block, since startWorker empties it.
    if (m_helper->isPumping() && m_helper->hasMessages()) {
        CCLog("AssetsManagerEx: update ignored until the last update's messages are handled");
        return;
    }
    if (m_packageUrl.empty() || m_versionFileUrl.empty() || m_storagePath.empty()) return;
    // The text may stand anywhere in the URL, so "pack.zip?v=3" passes.
    if (m_packageUrl.find(".zip") == std::string::npos) return;
    if (!checkUpdate()) return;
    startWorker();
}

void AssetsManagerEx::startWorker() {
    joinWorker();
    m_stopRequested = false;
    m_finished = false;
    store()->setStringForKey(m_keyOfStop.c_str(), "0");
    store()->flush();
    // After a stop the pump was halted with messages of the stopped update still queued: they are never delivered.
    if (!m_helper->isPumping()) {
        m_helper->clear();
        m_helper->start();
    }
    m_downloadedVersion = store()->getStringForKey(m_keyOfDownloadedVersion.c_str());

    auto job = std::make_shared<UpdateJob>();
    job->packageUrl = m_packageUrl;
    job->storagePath = m_storagePath;
    job->tempPackageFileName = m_tempPackageFileName;
    job->keyOfVersion = m_keyOfVersion;
    job->keyOfDownloadedVersion = m_keyOfDownloadedVersion;
    job->keyOfStop = m_keyOfStop;
    job->version = m_version;
    job->downloadedVersion = m_downloadedVersion;
    job->maxUnpackedBytes = m_maxUnpackedBytes;

    Helper* helper = m_helper;
    auto worker = std::make_shared<UpdateWorker>(
        job, std::move(m_transfer), [helper](UpdateMessage message) { helper->post(std::move(message)); },
        [this, keyOfStop = job->keyOfStop] { return stopRequested(keyOfStop); }, m_downloadSucceeded);
    m_working = true;
    m_worker = std::thread([this, worker] {
        worker->run();
        m_working = false;
    });
}

void AssetsManagerEx::joinWorker() {
    if (m_worker.joinable()) m_worker.join();
}

bool AssetsManagerEx::stopRequested(const std::string& keyOfStop) const {
    // The stored flag may also be set from outside (the host writes user defaults), so both are polled.
    return m_stopRequested || store()->getStringForKey(keyOfStop.c_str(), "0") == "1";
}

void AssetsManagerEx::setPackageUrl(const char* url) {
    m_packageUrl = textOf(url);
}

void AssetsManagerEx::setVersionFileUrl(const char* url) {
    m_versionFileUrl = textOf(url);
}

void AssetsManagerEx::setStoragePath(const char* path) {
    m_storagePath = withSlash(textOf(path));
}

std::string AssetsManagerEx::getVersion() {
    return store()->getStringForKey(m_keyOfVersion.c_str());
}

void AssetsManagerEx::deleteVersion() {
    store()->setStringForKey(m_keyOfVersion.c_str(), "");
}

void AssetsManagerEx::registerScriptHandler(int handler) {
    m_scriptHandler.set(handler);
}

void AssetsManagerEx::unregisterScriptHandler() {
    m_scriptHandler.reset();
}

void AssetsManagerEx::setKeyOfVersion(const char* key) {
    m_keyOfVersion = textOf(key);
    // The stop flag follows the version key, so managers with different version keys do not stop
    // each other.
    m_keyOfStop = m_keyOfVersion + "-stop";
    store()->setStringForKey(m_keyOfStop.c_str(), "0");
    store()->flush();
}

void AssetsManagerEx::setKeyOfDownLoadVersion(const char* key) {
    m_keyOfDownloadedVersion = textOf(key);
}

void AssetsManagerEx::setTempPackageFileName(const char* name) {
    m_tempPackageFileName = textOf(name);
}

void AssetsManagerEx::StopThread() {
    // After a committed install there is nothing to stop, and the pump keeps running.
    if (m_finished) return;
    m_stopRequested = true;
    store()->setStringForKey(m_keyOfStop.c_str(), "1");
    store()->flush();
    // This does not wait for the worker: isUpdating() stays true, and update() does nothing, until
    // the worker has noticed the flag and returned.
    m_helper->stop();
}

const char* AssetsManagerEx::eventNameOf(int code) {
    switch (code) {
        case kCreateFile: return "errorCreateFile";
        case kNetwork: return "errorNetwork";
        case kNoNewVersion: return "errorNoNewVersion";
        case kUncompress: return "errorUncompress";
        case kRemoteNoFound: return "remoteFileNoFind";
        // KStopByUser has no case of its own, so code 5 gives "errorUnknown".
        default: return "errorUnknown";
    }
}

void AssetsManagerEx::sendErrorMessage(ErrorCode code) {
    UpdateMessage message;
    message.type = UpdateMessage::kError;
    message.value = code;
    m_helper->post(std::move(message));
}

void AssetsManagerEx::addStoragePathToSearchPaths() const {
    CCFileUtils::sharedFileUtils()->addSearchPath(m_storagePath, true);
}

void AssetsManagerEx::handleMessage(const UpdateMessage& message) {
    switch (message.type) {
        case UpdateMessage::kSuccess:
            handleSuccess(message);
            break;
        case UpdateMessage::kRecordDownloadedVersion:
            // Key and version come from the job, not the members, which may have changed since the
            // worker started.
            store()->setStringForKey(message.job->keyOfDownloadedVersion.c_str(), message.job->version);
            store()->flush();
            break;
        case UpdateMessage::kProgress:
            handleProgress(message.value);
            break;
        case UpdateMessage::kError:
            handleError(message);
            break;
    }
}

void AssetsManagerEx::handleSuccess(const UpdateMessage& message) {
    const UpdateJob& job = *message.job;
    UpdateStaging::InstallRecord record{job.keyOfVersion, job.version, job.keyOfDownloadedVersion, job.packagePath()};
    if (!UpdateStaging(job.storagePath).commit(record)) {
        UpdateMessage failure = message;
        failure.type = UpdateMessage::kError;
        failure.value = kUncompress;
        handleError(failure);
        return;
    }
    CCFileUtils::sharedFileUtils()->addSearchPath(job.storagePath, true);
    m_finished = true;
    std::shared_ptr<bool> alive = m_alive;
    if (m_delegate) m_delegate->onSuccess();
    if (*alive) UpdateScriptBridge::callWithEvent(m_scriptHandler.get(), "success");
}

void AssetsManagerEx::handleProgress(int percent) {
    std::shared_ptr<bool> alive = m_alive;
    if (m_delegate) {
        if (stopRequested(m_keyOfStop)) return;
        m_delegate->onProgress(percent);
    }
    if (*alive) UpdateScriptBridge::callWithEvent(m_scriptHandler.get(), std::to_string(percent).c_str());
}

void AssetsManagerEx::handleError(const UpdateMessage& message) {
    if (message.value == kUncompress && message.job) {
        store()->setStringForKey(message.job->keyOfDownloadedVersion.c_str(), "");
        store()->flush();
    }
    std::shared_ptr<bool> alive = m_alive;
    if (m_delegate) m_delegate->onError(static_cast<ErrorCode>(message.value));
    if (*alive) UpdateScriptBridge::callWithEvent(m_scriptHandler.get(), eventNameOf(message.value));
}

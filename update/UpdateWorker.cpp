#include "update/UpdateWorker.h"

#include <cstdio>

#include "CCLog.h"
#include "update/AssetsManagerEx.h"
#include "update/PackageUnpacker.h"
#include "update/UpdatePaths.h"
#include "update/UpdateStaging.h"
#include "update/UpdateTransfer.h"

UpdateWorker::UpdateWorker(std::shared_ptr<const UpdateJob> job, std::unique_ptr<UpdateTransfer> transfer, Post post,
                           StopRequested stopRequested, std::atomic<bool>& downloadSucceeded)
    : m_job(std::move(job)),
      m_transfer(std::move(transfer)),
      m_post(std::move(post)),
      m_stopRequested(std::move(stopRequested)),
      m_downloadSucceeded(downloadSucceeded) {}

UpdateWorker::~UpdateWorker() = default;

void UpdateWorker::run() {
    // A recorded download counts only while its file is still there; otherwise it is fetched again.
    bool onDisk = m_job->downloadedVersion == m_job->version && UpdatePaths::exists(m_job->packagePath());
    if (!onDisk) {
        if (!download()) return;
        // Posted before unpacking, so that once the version is recorded, a stop during unpacking
        // need not cost a second download: the package stays on disk and run() finds it.
        postMessage(UpdateMessage::kRecordDownloadedVersion);
    }
    if (unpack()) postMessage(UpdateMessage::kSuccess);
}

bool UpdateWorker::download() {
    std::string path = m_job->packagePath();
    // Without a transfer the file is not opened, so no empty package is left behind.
    FILE* file = m_transfer ? fopen(path.c_str(), "wb") : nullptr;
    if (!file) {
        CCLog("AssetsManagerEx: cannot create the package file %s", path.c_str());
        postMessage(UpdateMessage::kError, m_transfer ? AssetsManagerEx::kCreateFile : AssetsManagerEx::kNetwork);
        return false;
    }
    UpdateTransfer::Result result = m_transfer->fetchToFile(
        m_job->packageUrl, file,
        [this](long long received, long long total) { return reportProgress(received, total); });
    // The download is the only step that uses the handle, so it is released before the unpacking.
    m_transfer.reset();
    // fclose writes out the last buffered bytes, so a full disk may show only here, after a
    // complete transfer.
    bool closed = fclose(file) == 0;
    bool saved = result.completed && result.status == 200 && closed;
    if (saved) {
        m_downloadSucceeded = true;
        return true;
    }
    // Whatever arrived is not the package: an error page, a redirect, a cut transfer.
    remove(path.c_str());
    if (result.aborted) return false;
    // This test comes before the status because a disk error happens during a 200 answer and would
    // otherwise be reported as a network error.
    if (result.writeFailed || !closed) {
        postMessage(UpdateMessage::kError, AssetsManagerEx::kCreateFile);
    } else if (result.status == 404) {
        postMessage(UpdateMessage::kError, AssetsManagerEx::kRemoteNoFound);
    } else {
        // The status can be 200 here, when the transfer was cut, or 0, when no answer came.
        CCLog("AssetsManagerEx: the package answered HTTP status %ld", result.status);
        postMessage(UpdateMessage::kError, AssetsManagerEx::kNetwork);
    }
    return false;
}

bool UpdateWorker::unpack() {
    if (m_stopRequested()) {
        postMessage(UpdateMessage::kError, AssetsManagerEx::KStopByUser);
        return false;
    }
    UpdateStaging staging(m_job->storagePath);
    UpdateStaging::InstallRecord record{m_job->keyOfVersion, m_job->version, m_job->keyOfDownloadedVersion,
                                        m_job->packagePath()};
    PackageUnpacker::Result result = PackageUnpacker::kFailed;
    if (staging.reset()) {
        result =
            PackageUnpacker(m_job->packagePath(), staging.filesPath(), m_stopRequested, "AssetsManagerEx",
                            m_job->maxUnpackedBytes)
                .unpack();
    }
    if (result == PackageUnpacker::kUnpacked && staging.fitsStorage(record) && staging.markReady(record)) return true;
    staging.discard();
    if (result == PackageUnpacker::kStopped) {
        postMessage(UpdateMessage::kError, AssetsManagerEx::KStopByUser);
        return false;
    }
    // A package that does not unpack is useless: the next update downloads it again.
    remove(m_job->packagePath().c_str());
    postMessage(UpdateMessage::kError, AssetsManagerEx::kUncompress);
    return false;
}

bool UpdateWorker::reportProgress(long long received, long long total) {
    // Returning false makes libcurl abort the transfer, which download() sees as result.aborted.
    if (m_stopRequested()) return false;
    // An unknown total gives no percentage, and dividing by 0 must be avoided.
    if (total <= 0) return true;
    // One message per percent step: the render thread drains one message a frame.
    int percent = static_cast<int>(received * 100 / total);
    // With a total of 1000 bytes, 505 and 509 received both give 50, so the second posts nothing.
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        postMessage(UpdateMessage::kProgress, percent);
    }
    return true;
}

void UpdateWorker::postMessage(UpdateMessage::Type type, int value) {
    UpdateMessage message;
    message.type = type;
    message.value = value;
    // The message shares ownership of the job, so the settings stay valid even if the worker is
    // gone when it is handled.
    message.job = m_job;
    m_post(std::move(message));
}

#ifndef QV_UPDATE_UPDATEWORKER_H
#define QV_UPDATE_UPDATEWORKER_H

#include <atomic>
#include <functional>
#include <memory>

#include "update/UpdateMessage.h"

class UpdateTransfer;

// The worker thread's part of an update: download the package unless this version is already on disk, unpack it into
// the staging folder, check it and mark it ready; the install itself happens on the render thread when the success
// message is handled. It reports only through post(), touches no script or scene state, and when a stop is requested
// it abandons the transfer or the unpacking and unwinds normally.
class UpdateWorker {
public:
    using Post = std::function<void(UpdateMessage)>;
    using StopRequested = std::function<bool()>;

    UpdateWorker(std::shared_ptr<const UpdateJob> job, std::unique_ptr<UpdateTransfer> transfer, Post post,
                 StopRequested stopRequested, std::atomic<bool>& downloadSucceeded);
    ~UpdateWorker();

    void run();

private:
    bool download();
    bool unpack();
    bool reportProgress(long long received, long long total);
    void postMessage(UpdateMessage::Type type, int value = 0);

    std::shared_ptr<const UpdateJob> m_job;
    std::unique_ptr<UpdateTransfer> m_transfer;
    Post m_post;
    StopRequested m_stopRequested;
    std::atomic<bool>& m_downloadSucceeded;
    int m_lastPercent = -1;
};

#endif

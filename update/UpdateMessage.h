#ifndef QV_UPDATE_UPDATEMESSAGE_H
#define QV_UPDATE_UPDATEMESSAGE_H

#include <memory>

#include "update/UpdateJob.h"

// One report on its way to the render thread.
struct UpdateMessage {
    enum Type { kSuccess = 0, kRecordDownloadedVersion = 1, kProgress = 2, kError = 3 };

    Type type = kError;
    int value = 0;                         // percent for kProgress, error code for kError
    std::shared_ptr<const UpdateJob> job;  // the update that reported; null for errors of the version check
};

#endif

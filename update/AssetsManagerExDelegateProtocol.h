#ifndef QV_UPDATE_ASSETSMANAGEREXDELEGATEPROTOCOL_H
#define QV_UPDATE_ASSETSMANAGEREXDELEGATEPROTOCOL_H

#include "update/AssetsManagerEx.h"

// Native observer of an update, called on the render thread before the manager's script handler. A delegate may
// destroy the manager from inside a call; the script handler is then not called.
class AssetsManagerExDelegateProtocol {
public:
    virtual ~AssetsManagerExDelegateProtocol() = default;

    virtual void onError(AssetsManagerEx::ErrorCode errorCode) { (void)errorCode; }
    virtual void onProgress(int percent) { (void)percent; }
    virtual void onSuccess() {}
};

#endif

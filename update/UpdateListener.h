#ifndef QV_UPDATE_UPDATELISTENER_H
#define QV_UPDATE_UPDATELISTENER_H

#include "update/AssetsManagerExDelegateProtocol.h"

// A ready-made delegate that forwards an update's three notifications to three script functions. The handlers are
// plain ints: unregistering sets one to 0, and 0 is never called.
class UpdateListener : public AssetsManagerExDelegateProtocol {
public:
    void registerScriptHandlerError(int handler) { m_errorHandler = handler; }
    void registerScriptHandlerProgress(int handler) { m_progressHandler = handler; }
    void registerScriptHandlerSuccess(int handler) { m_successHandler = handler; }
    void unregisterScriptHandlerError() { m_errorHandler = 0; }
    void unregisterScriptHandlerProgress() { m_progressHandler = 0; }
    void unregisterScriptHandlerSuccess() { m_successHandler = 0; }

    // Every code is reported, kCreateFile (0) included.
    void onError(AssetsManagerEx::ErrorCode errorCode) override;
    // 0 % is not reported.
    void onProgress(int percent) override;
    void onSuccess() override;

    // The handler with the number as its only argument, or with none.
    void callScriptHandler(int handler, AssetsManagerEx::ErrorCode errorCode);
    void callScriptHandler(int handler, int percent);
    void callScriptHandler(int handler);

private:
    int m_errorHandler = 0;
    int m_progressHandler = 0;
    int m_successHandler = 0;
};

#endif

#ifndef QV_UPDATE_UPDATELISTENER_H
#define QV_UPDATE_UPDATELISTENER_H

#include "update/AssetsManagerExDelegateProtocol.h"

// A ready-made delegate that forwards an update's three notifications to three script functions. The listener owns
// its handlers: registering one releases the handler it replaces, unregistering releases it and sets it to 0, and the
// destructor releases all three. Handler 0 is never called.
class UpdateListener : public AssetsManagerExDelegateProtocol {
public:
    UpdateListener() = default;
    ~UpdateListener() override;
    UpdateListener(const UpdateListener&) = delete;
    UpdateListener& operator=(const UpdateListener&) = delete;

    void registerScriptHandlerError(int handler) { replace(&m_errorHandler, handler); }
    void registerScriptHandlerProgress(int handler) { replace(&m_progressHandler, handler); }
    void registerScriptHandlerSuccess(int handler) { replace(&m_successHandler, handler); }
    void unregisterScriptHandlerError() { replace(&m_errorHandler, 0); }
    void unregisterScriptHandlerProgress() { replace(&m_progressHandler, 0); }
    void unregisterScriptHandlerSuccess() { replace(&m_successHandler, 0); }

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
    static void replace(int* slot, int handler);

    int m_errorHandler = 0;
    int m_progressHandler = 0;
    int m_successHandler = 0;
};

#endif

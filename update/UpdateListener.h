#ifndef QV_UPDATE_UPDATELISTENER_H
#define QV_UPDATE_UPDATELISTENER_H

#include "CCScriptHandler.h"
#include "update/AssetsManagerExDelegateProtocol.h"

// A ready-made delegate that forwards an update's three notifications to three script functions. The listener owns
// its handlers: registering one releases the handler it replaces, unregistering releases it and sets it to 0, and the
// destructor releases all three. Handler 0 is never called.
class UpdateListener : public AssetsManagerExDelegateProtocol {
public:
    UpdateListener() = default;
    UpdateListener(const UpdateListener&) = delete;
    UpdateListener& operator=(const UpdateListener&) = delete;

    void registerScriptHandlerError(int handler) { m_errorHandler.set(handler); }
    void registerScriptHandlerProgress(int handler) { m_progressHandler.set(handler); }
    void registerScriptHandlerSuccess(int handler) { m_successHandler.set(handler); }
    void unregisterScriptHandlerError() { m_errorHandler.reset(); }
    void unregisterScriptHandlerProgress() { m_progressHandler.reset(); }
    void unregisterScriptHandlerSuccess() { m_successHandler.reset(); }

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
    CCScriptHandler m_errorHandler;
    CCScriptHandler m_progressHandler;
    CCScriptHandler m_successHandler;
};

#endif

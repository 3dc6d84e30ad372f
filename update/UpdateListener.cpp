#include "update/UpdateListener.h"

#include "update/UpdateScriptBridge.h"

void UpdateListener::onError(AssetsManagerEx::ErrorCode errorCode) {
    callScriptHandler(m_errorHandler.get(), errorCode);
}

void UpdateListener::onProgress(int percent) {
    if (percent != 0) callScriptHandler(m_progressHandler.get(), percent);
}

void UpdateListener::onSuccess() {
    callScriptHandler(m_successHandler.get());
}

void UpdateListener::callScriptHandler(int handler, AssetsManagerEx::ErrorCode errorCode) {
    UpdateScriptBridge::callWithNumber(handler, static_cast<int>(errorCode));
}

void UpdateListener::callScriptHandler(int handler, int percent) {
    UpdateScriptBridge::callWithNumber(handler, percent);
}

void UpdateListener::callScriptHandler(int handler) {
    UpdateScriptBridge::callWithoutArguments(handler);
}

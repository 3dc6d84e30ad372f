/*
 * Passes an update's error, progress and success notifications to the registered script handlers
 * through UpdateScriptBridge, which ignores handler 0, so an unset handler needs no check here.
 */
#include "update/UpdateListener.h"

#include "update/UpdateScriptBridge.h"

UpdateListener::~UpdateListener() {
    replace(&m_errorHandler, 0);
    replace(&m_progressHandler, 0);
    replace(&m_successHandler, 0);
}

void UpdateListener::replace(int* slot, int handler) {
    // Setting the id that the slot already holds must not release it, or the slot would keep a
    // released handler.
    if (*slot != handler) UpdateScriptBridge::release(*slot);
    *slot = handler;
}

void UpdateListener::onError(AssetsManagerEx::ErrorCode errorCode) {
    callScriptHandler(m_errorHandler, errorCode);
}

void UpdateListener::onProgress(int percent) {
    if (percent != 0) callScriptHandler(m_progressHandler, percent);
}

void UpdateListener::onSuccess() {
    callScriptHandler(m_successHandler);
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

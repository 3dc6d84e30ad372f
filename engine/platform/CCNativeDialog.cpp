/*
 * Turns an alert into a log line and returns at once, without waiting for an answer.
 */
#include "CCNativeDialog.h"

#include "CCLog.h"

void CCNativeDialog::showAlert(const char* title, const char* message, const char* buttonTitle)
{
    CCLog("CCNativeDialog: %s: %s [%s]", title ? title : "", message ? message : "", buttonTitle ? buttonTitle : "");
}

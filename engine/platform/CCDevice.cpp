/*
 * Holds one process-wide screen density, which starts at the default and changes only through
 * setDPI.
 */
#include "CCDevice.h"

#include "CCLog.h"

namespace {
int s_dpi = CCDevice::kDefaultDPI;
}

int CCDevice::getDPI() { return s_dpi; }

void CCDevice::setDPI(int dpi)
{
    if (dpi <= 0) {
        CCLog("ignored a screen density of %d dpi", dpi);
        return;
    }
    s_dpi = dpi;
}

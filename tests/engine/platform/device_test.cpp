/*
 * Checks that a refused density keeps the last good one and logs one line, then puts the shared
 * default back for later tests.
 */
#include <gtest/gtest.h>

#include "CCDevice.h"
#include "TestSupport.h"

namespace {

TEST(DeviceTest, DensityDefaultsTo160AndRejectsNonPositiveValues)
{
    EXPECT_EQ(CCDevice::getDPI(), 160);
    CCDevice::setDPI(320);
    EXPECT_EQ(CCDevice::getDPI(), 320);
    for (int bad : {0, -160}) {
        LogCapture log;
        CCDevice::setDPI(bad);
        EXPECT_EQ(CCDevice::getDPI(), 320);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    CCDevice::setDPI(CCDevice::kDefaultDPI);
}

}  // namespace

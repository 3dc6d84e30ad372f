/*
 * Checks that an UpdateListener hands error, progress and success notifications to the script
 * handlers registered for them, and stays silent once they are unregistered. The fixture connects
 * the ScriptCalls recorder and registers one handler per kind; a test then fires notifications and
 * compares what the recorder holds.
 */
#include <gtest/gtest.h>

#include "UpdateTestSupport.h"
#include "update/UpdateListener.h"

using namespace updatetest;

namespace {

class UpdateListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptCalls::connect();
        // Three different numbers let a test tell which registration a recorded call came from.
        m_listener.registerScriptHandlerError(1);
        m_listener.registerScriptHandlerProgress(2);
        m_listener.registerScriptHandlerSuccess(3);
    }
    void TearDown() override { ScriptCalls::disconnect(); }

    std::vector<std::pair<int, std::string>> calls() const {
        std::vector<std::pair<int, std::string>> seen;
        for (const ScriptCalls::Call& call : ScriptCalls::shared().calls) seen.emplace_back(call.handler, call.event);
        return seen;
    }

    UpdateListener m_listener;
};

TEST_F(UpdateListenerTest, ForwardsEachNotificationToItsHandler) {
    m_listener.onError(AssetsManagerEx::kCreateFile);  // code 0 reaches the script too
    m_listener.onError(AssetsManagerEx::kRemoteNoFound);
    m_listener.onProgress(0);  // 0 % is not reported
    m_listener.onProgress(42);
    m_listener.onSuccess();
    // An error arrives as the decimal text of its enum value, and success carries an empty string.
    std::vector<std::pair<int, std::string>> expected = {{1, "0"}, {1, "4"}, {2, "42"}, {3, ""}};
    EXPECT_EQ(expected, calls());
}

TEST_F(UpdateListenerTest, AnUnregisteredHandlerIsNotCalled) {
    m_listener.unregisterScriptHandlerError();
    m_listener.unregisterScriptHandlerProgress();
    m_listener.unregisterScriptHandlerSuccess();
    m_listener.onError(AssetsManagerEx::kNetwork);
    m_listener.onProgress(10);
    m_listener.onSuccess();
    EXPECT_TRUE(calls().empty());
}

}  // namespace

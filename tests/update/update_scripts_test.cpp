// The updater's script modules, driven by tests/update/update_scripts_test.lua against a loopback server.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "LuaTestRunner.h"
#include "UpdateTestSupport.h"

namespace {

using namespace updatetest;

// Serves version "2.0" and a package with one file for the whole program, and tells the script where.
class UpdateServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_root = std::make_unique<ScratchDir>();
        writeFileBytes(m_root->at("version.txt"), "2.0");
        ASSERT_TRUE(writeZip(m_root->at("package.zip"), {{"level.txt", "level two"}}));
        m_server = std::make_unique<TestHttpServer>(m_root->path());
        ASSERT_TRUE(m_server->isRunning());
        setenv("QV_UPDATE_TEST_URL", m_server->url("").c_str(), 1);
    }
    void TearDown() override
    {
        m_server.reset();
        m_root.reset();
    }

private:
    std::unique_ptr<ScratchDir> m_root;
    std::unique_ptr<TestHttpServer> m_server;
};

const ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new UpdateServerEnvironment);

}  // namespace

QV_LUA_TEST_FILE(UpdateScripts, "update/update_scripts_test.lua");

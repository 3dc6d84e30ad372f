-- The updater from scripts, against the loopback server the test program starts (QV_UPDATE_TEST_URL).
local t = require "qvtest"

local base = os.getenv("QV_UPDATE_TEST_URL")

-- Each case has a fresh writable folder of its own, which serves as the storage path (scripts choose an existing one).
local function newManager(package)
    local storage = CCFileUtils:sharedFileUtils():getWritablePath()
    return AssetsManagerEx:new_local(base .. "/files/" .. package, base .. "/files/version.txt", storage)
end

-- Frames until done() holds; the worker needs real time, so this also gives up after 20 seconds.
local function framesUntil(done)
    local deadline = os.time() + 20
    while not done() do
        t.assert_true(os.time() < deadline, "the update did not end")
        t.frames(1)
    end
end

t.case("an update reaches the manager's handler and the listener's three handlers", function()
    local manager = newManager("package.zip")
    t.assert_eq(manager:getStoragePath():sub(-1), "/", "the storage path ends with a slash")
    local events = {}
    manager:registerScriptHandler(function(event) events[#events + 1] = event end)
    local listener = UpdateListener:new_local()
    local heard = { progress = {} }
    listener:registerScriptHandlerProgress(function(percent) heard.progress[#heard.progress + 1] = percent end)
    listener:registerScriptHandlerSuccess(function() heard.success = true end)
    listener:registerScriptHandlerError(function(code) heard.error = code end)
    manager:setDelegate(listener)

    t.assert_true(manager:checkUpdate())
    manager:update()
    framesUntil(function() return heard.success or heard.error end)

    t.assert_eq(heard.error, nil)
    t.assert_eq(events[#events], "success")
    t.assert_eq(heard.progress[#heard.progress], 100)
    t.assert_eq(manager:getVersion(), "2.0")
    t.assert_true(CCFileUtils:sharedFileUtils():isFileExist(manager:getStoragePath() .. "level.txt"))
end)

t.case("a package the server does not have reaches the script as remoteFileNoFind", function()
    local manager = newManager("absent.zip")
    local events = {}
    manager:registerScriptHandler(function(event) events[#events + 1] = event end)
    t.assert_true(manager:checkUpdate())
    manager:update()
    framesUntil(function() return #events > 0 and not tonumber(events[#events]) end)
    t.assert_eq(events[#events], "remoteFileNoFind")
end)

t.case("a handler must be a function", function()
    local manager = AssetsManagerEx:new_local()
    t.expect_error(function() manager:registerScriptHandler(42) end, "registerScriptHandler")
    local listener = UpdateListener:new_local()
    t.expect_error(function() listener:registerScriptHandlerSuccess("no") end, "registerScriptHandlerSuccess")
end)

t.case("a listener takes error codes as numbers from scripts", function()
    local listener = UpdateListener:new_local()
    local heard = {}
    listener:registerScriptHandlerError(function(code) heard[#heard + 1] = code end)
    listener:onError(AssetsManagerEx.kNetwork)
    listener:onError(AssetsManagerEx.kCreateFile)
    listener:registerScriptHandlerProgress(function(percent) heard[#heard + 1] = percent end)
    listener:onProgress(40)
    t.assert_list(heard, {AssetsManagerEx.kNetwork, AssetsManagerEx.kCreateFile, 40})
end)

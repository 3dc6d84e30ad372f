-- Notification observers, user defaults and file utilities from scripts.
local t = require "qvtest"

local function weakly(fn) return setmetatable({ fn }, { __mode = "v" }) end

t.case("a script observer hears its notification by name", function()
    local center = CCNotificationCenter:sharedNotificationCenter()
    local target = CCNode:create()
    local heard = {}
    center:registerScriptObserver(target, function(name) heard[#heard + 1] = name end, "game_over")
    center:postNotification("game_over")
    center:postNotification("other")
    center:postNotification("game_over", target)
    t.assert_list(heard, { "game_over", "game_over" })

    center:unregisterScriptObserver(target, "game_over")
    center:postNotification("game_over")
    t.assert_eq(#heard, 2)
end)

t.case("registering again replaces the observer and releases the old function", function()
    local center = CCNotificationCenter:sharedNotificationCenter()
    local heard = {}
    local first = function() heard[#heard + 1] = "first" end
    local ref = weakly(first)
    center:registerScriptObserver(nil, first, "tick")
    first = nil
    center:registerScriptObserver(nil, function() heard[#heard + 1] = "second" end, "tick")
    center:postNotification("tick")
    t.assert_list(heard, { "second" })
    collectgarbage("collect")
    t.assert_eq(ref[1], nil)
    t.assert_eq(center:removeAllObservers(nil), 1)
end)

t.case("observer arguments are checked", function()
    local center = CCNotificationCenter:sharedNotificationCenter()
    t.expect_error(function() center:registerScriptObserver(nil, function() end, nil) end,
                   "error in function 'registerScriptObserver'")
    t.expect_error(function() center:registerScriptObserver(nil, "not a function", "x") end, "a function was expected")
    t.expect_error(function() center:postNotification(nil) end, "error in function 'postNotification'")
end)

t.case("user defaults keep typed values and write them to their file", function()
    local defaults = CCUserDefault:sharedUserDefault()
    defaults:setBoolForKey("sound", true)
    defaults:setIntegerForKey("level", 12)
    defaults:setFloatForKey("volume", 0.5)
    defaults:setDoubleForKey("score", 1234.25)
    defaults:setStringForKey("name", "player one")
    t.assert_eq(defaults:getBoolForKey("sound"), true)
    t.assert_eq(defaults:getIntegerForKey("level"), 12)
    t.assert_near(defaults:getFloatForKey("volume"), 0.5)
    t.assert_eq(defaults:getDoubleForKey("score"), 1234.25)
    t.assert_eq(defaults:getStringForKey("name"), "player one")
    t.assert_eq(defaults:getStringForKey("missing", "fallback"), "fallback")
    t.assert_eq(defaults:getIntegerForKey("name", 7), 7, "text that is not a number gives the default")
    t.assert_true(defaults:flush())
    local file = io.open(defaults:filePath(), "r")
    t.assert_true(file ~= nil, "flush writes the store's file")
    t.assert_true(file:read("*a"):find("player one", 1, true) ~= nil)
    file:close()
    t.expect_error(function() defaults:getStringForKey(nil) end, "error in function 'getStringForKey'")
end)

t.case("file utilities resolve names and give the writable path", function()
    local files = CCFileUtils:sharedFileUtils()
    local writable = files:getWritablePath()
    t.assert_eq(writable:sub(-1), "/")
    t.assert_true(CCFileUtils:isAbsolutePath(writable))
    local path = writable .. "probe.txt"
    local file = io.open(path, "w")
    file:write("x")
    file:close()
    t.assert_true(files:isFileExist(path))
    files:addSearchPath(writable)
    t.assert_eq(files:fullPathForFilename("probe.txt"), path)
    t.assert_eq(files:fullPathForFilename("no-such-file.txt"), "no-such-file.txt")
    files:removeSearchPath(writable)
end)

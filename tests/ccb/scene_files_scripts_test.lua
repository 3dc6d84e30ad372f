-- Scene files read by scripts: the reader a script makes knows the game's own classes.
local t = require "qvtest"

local data = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$") .. "/../data"

local function withData(body)
    CCFileUtils:sharedFileUtils():addSearchPath(data)
    local ok, err = pcall(body)
    CCFileUtils:sharedFileUtils():removeSearchPath(data)
    if not ok then error(err, 0) end
end

t.case("a script's reader builds the game's classes and its nested files", function()
    withData(function()
        local reader = CCBReader:create()
        local root = reader:readNodeGraphFromFile("ccb/panel.scene")
        t.assert_true(root ~= nil, "the panel reads")
        t.assert_true(reader:getAnimationManager() ~= nil)
        local action = tolua.cast(root:getChildByTag(11), "CCLabelTTF")
        t.assert_eq(action:getString(), "speed=3", "the configuration text")
        local colour = action:getColor()
        t.assert_eq(colour.r .. "," .. colour.g .. "," .. colour.b, "255,0,0")
        t.assert_eq(action:getPositionX() .. "," .. action:getPositionY(), "-9999,-9999")
        local row = root:getChildByTag(7)
        t.assert_eq(row:getContentSize().width .. "x" .. row:getContentSize().height, "36x8")

        local nested = CCBReader:create():readNodeGraphFromFile("ccb/nested.scene")
        t.assert_true(nested ~= nil)
        t.assert_eq(nested:getChildrenCount(), 1)
    end)
end)

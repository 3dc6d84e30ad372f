-- The effect node collection from scripts (module PluginEffectNodesExtension, table ens).
local t = require "qvtest"

-- The shaders and pictures live under res/ of the source tree, four folders above this file's.
local function useProjectResources()
    local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("^(.*)/[^/]*$")
    CCFileUtils:sharedFileUtils():addSearchPath(here .. "/../../../..")
end

local function scene()
    local s = CCScene:create()
    CCDirector:sharedDirector():runWithScene(s)
    return s
end

t.case("shared records and functions", function()
    local v = ens.Cv2:new_local()
    v:init(3, 4)
    v:setx(5)
    t.assert_eq(v:x() + v:y(), 9)
    local tri = ens.CIDTriangle:new_local()
    tri:init(4, 5, 6)
    t.assert_eq(tri:getvIDByIndex(2), 6)
    t.assert_eq(tri:getvIDByIndex(3), -1)
    t.assert_near(ens.calculateAngleFromCosAndSin(0, -1), 270, 1e-3)
    t.assert_eq(ens.valueToStr(-2.5, 2), "-2.5")
    local r = ens.rotateVector2(ccp(1, 0), 90)
    t.assert_near(r.y, 1, 1e-5)
    local x = ens.randomInRange(2, 3)
    t.assert_true(x >= 2 and x < 3)
end)

t.case("a laser made with new and init follows its ends", function()
    useProjectResources()
    local s = scene()
    local laser = ens.Claser:new()
    t.assert_true(laser:init())
    laser:autorelease()
    s:addChild(laser)
    laser:setStart(ccp(0, 0))
    laser:setEnd(ccp(0, 100))
    t.assert_near(laser.m_halfLaser1:getRotation(), 270, 1e-3)
    t.assert_eq(laser.m_slimHalfLaser2.m_PorN, -1)
    t.frames(2)
    t.assert_true(laser.m_halfLaser1.m_time > 0)
end)

t.case("shader sprites refuse missing pictures", function()
    useProjectResources()
    local sprite = ens.CcolorAdjustSprite:new()
    t.assert_false(sprite:init("no/such.png"))
    sprite:release()
end)

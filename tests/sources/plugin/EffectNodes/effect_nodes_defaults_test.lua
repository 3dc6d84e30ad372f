-- What scripts of the effect node collection rely on by name: constants, defaults, outlines and the laser's layout.
local t = require "qvtest"

local function useProjectResources()
    local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("^(.*)/[^/]*$")
    CCFileUtils:sharedFileUtils():addSearchPath(here .. "/../../../..")
end

local function make(class, ...)
    local object = class:new()
    t.assert_true(object:init(...), tolua.type(object))
    object:autorelease()
    return object
end

t.case("constants", function()
    local cases = {
        { "eTurnType_right", 0 }, { "eTurnType_left", 1 }, { "eTurnType_straightForward", 2 },
        { "eTurnType_straightBack", 3 }, { "eTurnType_unKnown", 4 },
        { "eState_well", 0 }, { "eState_crack", 1 }, { "eState_fallOff", 2 },
        { "eLeftSide", 0 }, { "eRightSide", 1 }, { "eOn", 2 },
    }
    for _, c in ipairs(cases) do t.assert_eq(ens[c[1]], c[2], c[1]) end
end)

t.case("outlines come as polygons", function()
    local square = ens.makeRegularPolygon(10, 4)
    t.assert_eq(square:getPointCount(), 4)
    local expected = { { 10, 0 }, { 0, 10 }, { -10, 0 }, { 0, -10 } }
    for i, e in ipairs(expected) do
        local p = square:getPoint(i - 1)
        t.assert_near(p.x, e[1], 1e-4, "regular " .. i)
        t.assert_near(p.y, e[2], 1e-4, "regular " .. i)
    end
    local rect = ens.makeRectPolygon(2, 1)
    local corners = { { -2, 1 }, { -2, -1 }, { 2, -1 }, { 2, 1 } }
    for i, e in ipairs(corners) do
        local p = rect:getPoint(i - 1)
        t.assert_eq(p.x, e[1], "rect " .. i)
        t.assert_eq(p.y, e[2], "rect " .. i)
    end
    t.assert_eq(rect:getPoint(4).x, 0)
end)

t.case("break sprite delays under both names", function()
    useProjectResources()
    local glass = make(ens.CbreakSprite, "res/plg/en/i/normalMapped.png")
    local size = glass:getContentSize()
    glass:doCrack(ccp(size.width / 2, size.height / 2))
    t.assert_eq(glass:getState(), ens.eState_crack)
    glass:generateDelayTimeForTris(0.5, 2)
    glass:generateDelayTimes(0.5, 2)
    glass:reSet()
    t.assert_eq(glass:getState(), ens.eState_well)
end)

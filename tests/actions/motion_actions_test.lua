-- The motion actions built and run from scripts.
local t = require "qvtest"

local function points(...)
    local list = CCPointArray:create(0)
    for _, p in ipairs({ ... }) do list:addControlPoint(p) end
    return list
end

t.case("each motion action runs to its end on a node", function()
    -- Made after the scene runs: a frame drains the autorelease pool, so an action must be run in the frame it is made.
    local cases = {
        { function() return CCFreeFallBy:create(ccp(50, -300)) end, ccp(10, 400), ccp(10, 100) },
        { function() return CCFreeFallTo:createWithSpeed(ccp(10, 100), 60) end, ccp(10, 400), ccp(10, 100) },
        { function() return CCSpiralTo:create(0.5, ccp(80, 20), true, 2) end, ccp(0, 0), ccp(80, 20) },
        { function() return CCSpiralBy:create(0.5, ccp(80, 20), false, 1) end, ccp(10, 10), ccp(90, 30) },
        { function() return CCSinTo:create(0.5, ccp(100, 0), 20, 3) end, ccp(0, 0), ccp(100, 0) },
        { function() return CCSinBy:create(0.5, ccp(0, 50), 20, 1) end, ccp(5, 5), ccp(5, 55) },
        { function() return CCPathTo:create(0.5, points(ccp(100, 0), ccp(100, 100))) end, ccp(0, 0), ccp(100, 100) },
        { function() return CCOvalBy:actionWithDuration(0.5, ccp(50, 50), 30, 10, 0, 0) end, ccp(0, 0), ccp(80, 50) },
        { function() return CCShake:create(0.5, 10) end, ccp(40, 40), ccp(40, 40) },
        { function() return CCShakeEx:create(0.5, ccp(5, 5), false, 10) end, ccp(40, 40), ccp(40, 40) },
        -- Stepped per frame: 30 frames of 12 degrees make the turn, and the frame at t = 0 adds one more step.
        { function() return CCCircleMove:create(0.5, ccp(0, 0), 0, 360) end, ccp(100, 0),
          ccp(100 * math.cos(math.rad(12)), 100 * math.sin(math.rad(12))) },
    }
    local parent = t.running(CCNode:create())
    local nodes = {}
    for i, c in ipairs(cases) do
        local node = CCNode:create()
        parent:addChild(node)
        node:setPosition(c[2])
        node:runAction(c[1]())
        nodes[i] = node
    end
    t.frames(45)
    for i, c in ipairs(cases) do
        local node = nodes[i]
        t.assert_eq(node:numberOfRunningActions(), 0, "case " .. i .. " ended")
        t.assert_near(node:getPositionX(), c[3].x, 0.05, "case " .. i .. " x")
        t.assert_near(node:getPositionY(), c[3].y, 0.05, "case " .. i .. " y")
    end
end)

t.case("a slanted oval is configured by a record and turns round in its reverse", function()
    local config = OvalConfig:new_local()
    t.assert_eq(config.a, 0)
    t.assert_false(config.moveInAnticlockwise)
    config.centerPosition = ccp(200, 200)
    config.a = 100
    config.b = 50
    config.moveInAnticlockwise = true
    config.zorderFront = 3
    config.zorderBack = -3
    local parent = t.running(CCNode:create())
    local node = CCNode:create()
    parent:addChild(node)
    local oval = CCOvalBy3D:create(1, config)
    t.assert_eq(tolua.type(oval:clone()), "CCOvalBy3D")
    t.assert_eq(tolua.type(oval:reverse()), "CCOvalBy3D")
    oval:startWithTarget(node)
    oval:update(0.25)
    t.assert_near(node:getPositionX(), 200, 1e-3)
    t.assert_near(node:getPositionY(), 250, 1e-3)
    t.assert_eq(node:getZOrder(), 3)
    oval:update(0.75)
    t.assert_near(node:getPositionY(), 150, 1e-3)
    t.assert_eq(node:getZOrder(), -3)
end)

t.case("copies keep their class and script-made actions are the script's to delete", function()
    t.assert_eq(tolua.type(CCShakeEx:create(1, ccp(1, 1), true, 4):copyWithZone()), "CCShakeEx")
    t.assert_eq(tolua.type(CCFreeFallTo:create(ccp(0, 0)):copy()), "CCFreeFallTo")
    t.assert_eq(tolua.type(CCSinBy:create(1, ccp(1, 0), 1, 1):copy()), "CCSinBy")
    t.assert_eq(tolua.type(CCSinTo:create(1, ccp(1, 0), 1, 1):reverse()), "CCSinTo")
    t.assert_eq(tolua.type(CCFreeFallBy:create(ccp(0, -10)):reverse()), "CCFreeFallBy")
    local shake = CCShake:new()
    t.assert_eq(tolua.type(shake), "CCShake")
    shake:delete()
    t.assert_eq(CCCircleMove:create(0, ccp(0, 0), 0, 90), nil)
    t.assert_eq(CCSuck:create(ccg(4, 4), 0, ccp(0, 0)), nil)
    t.assert_eq(tolua.type(CCSuck:create(ccg(4, 4), 1, ccp(0, 0))), "CCSuck")
end)

-- Scenes, nodes and layers built and driven from scripts.
local t = require "qvtest"

local function director() return CCDirector:sharedDirector() end

t.case("a scene built from scripts runs with its nodes in place", function()
    local scene = CCScene:create()
    local layer = CCLayerColor:create(ccc4(255, 0, 0, 255), 100, 80)
    local node = CCNode:create()
    node:setPosition(10, 20)
    node:setContentSize(CCSizeMake(30, 40))
    node:setAnchorPoint(ccp(0.5, 0.5))
    layer:addChild(node, 3, 7)
    scene:addChild(layer)
    director():runWithScene(scene)
    t.frames(2)

    t.assert_eq(director():getRunningScene(), scene)
    t.assert_true(node:isRunning())
    t.assert_eq(layer:getChildByTag(7), node, "a tagged child comes back as the same value")
    t.assert_eq(node:getParent(), layer)
    t.assert_eq(tolua.type(node:getParent()), "CCLayerColor", "a parent is pushed under its own type")
    t.assert_eq(node:getZOrder(), 3)
    t.assert_eq(layer:getContentSize().width, 100)
    local corner = node:convertToWorldSpace(ccp(0, 0))
    t.assert_near(corner.x, -5)
    t.assert_near(corner.y, 0)
    t.assert_true(node:boundingBox():containsPoint(ccp(10, 20)))
    t.assert_true(director():getTotalFrames() >= 2)
end)

t.case("node events arrive in order", function()
    local journal = {}
    local function journalling(name, node)
        node:registerScriptHandler(function(event) journal[#journal + 1] = name .. " " .. event end)
        return node
    end
    local scene = journalling("scene", CCScene:create())
    local parent = journalling("parent", CCNode:create())
    parent:addChild(journalling("child", CCNode:create()))
    scene:addChild(parent)
    director():runWithScene(scene)
    t.frames(1)
    t.assert_list(journal, {
        "child enter", "parent enter", "scene enter",
        "child enterTransitionFinish", "parent enterTransitionFinish", "scene enterTransitionFinish",
    })

    journal = {}
    parent:addChild(journalling("late", CCNode:create()))
    t.assert_list(journal, { "late enter", "late enterTransitionFinish" }, "a child of a running node enters at once")

    journal = {}
    director():replaceScene(CCScene:create())
    t.frames(1)
    t.assert_list(journal, {
        "child exitTransitionStart", "late exitTransitionStart", "parent exitTransitionStart",
        "scene exitTransitionStart",
        "child exit", "late exit", "parent exit", "scene exit",
        "scene cleanup", "parent cleanup", "child cleanup", "late cleanup",
    })
end)

t.case("a handler may remove its own node while it enters", function()
    local scene = CCScene:create()
    director():runWithScene(scene)
    local node = CCNode:create()
    node:retain()
    t.frames(1)  -- the autorelease pool lets go: the script's retain is the one reference left
    local heard = {}
    node:registerScriptHandler(function(event)
        heard[#heard + 1] = event
        if event == "enter" then
            node:release()  -- from here the parent holds the only reference
            node:removeFromParentAndCleanup(true)
        end
    end)
    scene:addChild(node)
    t.assert_eq(scene:getChildrenCount(), 0)
    t.assert_list(heard, { "enter", "exitTransitionStart", "exit", "cleanup" })
    t.expect_error(function() node:getParent() end, "invalid 'self'", "the node died once it was removed")
    t.frames(1)
end)

t.case("scheduled script functions run until unscheduled", function()
    local scheduler = director():getScheduler()
    local everyFrame, lastDelta = 0, nil
    local fn = function(dt) everyFrame = everyFrame + 1; lastDelta = dt end
    local ref = t.weakly(fn)
    local id = scheduler:scheduleScriptFunc(fn, 0, false)
    fn = nil
    local spaced, spacedDelta = 0, 0
    local spacedId = scheduler:scheduleScriptFunc(function(dt) spaced = spaced + 1; spacedDelta = dt end, 0.04, false)
    t.assert_true(id > 0 and spacedId > 0 and id ~= spacedId)

    t.frames(9)
    t.assert_eq(everyFrame, 9)
    t.assert_near(lastDelta, 1 / 60)
    t.assert_true(spaced >= 1 and spaced < 9, "an interval entry fires less often than every frame")
    t.assert_true(spacedDelta >= 0.04 - 1e-4, "an interval entry gets the time since it last fired")

    scheduler:unscheduleScriptEntry(id)
    scheduler:unscheduleScriptEntry(spacedId)
    t.frames(2)
    t.assert_eq(everyFrame, 9)
    t.assert_true(t.collected(ref), "an unscheduled entry releases its function")
end)

t.case("a node's script update runs every frame until unscheduled", function()
    local scene = CCScene:create()
    local node = CCNode:create()
    scene:addChild(node)
    director():runWithScene(scene)
    local deltas = {}
    node:scheduleUpdateWithPriorityLua(function(dt) deltas[#deltas + 1] = dt end, 0)
    t.frames(4)
    t.assert_true(#deltas >= 3, "updates once the scene runs")
    t.assert_near(deltas[#deltas], 1 / 60)
    local count = #deltas
    node:unscheduleUpdate()
    t.frames(2)
    t.assert_eq(#deltas, count)
end)

t.case("handlers are released when their node dies", function()
    local node = CCNode:create()
    local events = function() end
    local update = function() end
    local eventsRef, updateRef = t.weakly(events), t.weakly(update)
    node:registerScriptHandler(events)
    node:scheduleUpdateWithPriorityLua(update, 0)
    events, update = nil, nil
    t.assert_false(t.collected(eventsRef), "the node holds its handlers while it lives")
    t.frames(1)  -- the autorelease pool drains: nothing else holds the node
    t.assert_true(t.collected(eventsRef))
    t.assert_true(t.collected(updateRef))
end)

t.case("a stale value raises a clear error", function()
    local node = CCNode:create()
    local layer = CCLayer:create()
    layer:retain()
    t.frames(1)
    t.expect_error(function() node:getPosition() end, "invalid 'self' in function 'getPosition'")
    t.expect_error(function() node:setTag(3) end, "invalid 'self' in function 'setTag'")
    t.expect_error(function() layer:addChild(node) end, "the child is nil")
    t.assert_eq(tolua.cast(node, "CCNode"), nil)
    t.assert_eq(CCNode:create():getParent(), nil)
    layer:release()
end)

t.case("a value keeps its native type through casts", function()
    local node = CCNode:create()
    t.assert_eq(tolua.cast(node, "CCSprite"), node)
    t.assert_eq(tolua.type(node), "CCNode", "a cast cannot make a plain node a sprite")
    local sprite = CCSprite:create()
    node:addChild(sprite)
    local child = node:getChildren():objectAtIndex(0)
    t.assert_eq(child, sprite)
    t.assert_eq(tolua.type(child), "CCSprite")
end)

t.case("calls the engine would stop on raise script errors", function()
    local parent = CCNode:create()
    local child = CCNode:create()
    parent:addChild(child)
    local cases = {
        { function() parent:addChild(nil) end, "error in function 'addChild': the child is nil" },
        { function() CCNode:create():addChild(child) end, "the child already has a parent" },
        { function() parent:addChild(parent) end, "a node cannot be added below itself" },
        { function() child:addChild(parent, 1) end, "a node cannot be added below itself" },
        { function() parent:getChildByTag(-1) end, "error in function 'getChildByTag'" },
        { function() parent:removeChildByTag(-1) end, "error in function 'removeChildByTag'" },
        { function() parent:reorderChild(nil, 2) end, "the child is nil" },
        { function() parent:setScaleX(2); parent:getScale() end, "scaleX and scaleY differ" },
        { function() CCSprite:create():setShaderProgram(nil) end, "error in function 'setShaderProgram'" },
        { function() director():runWithScene(nil) end, "error in function 'runWithScene': the scene is nil" },
        { function() director():replaceScene(nil) end, "the scene is nil" },
        { function() director():pushScene(nil) end, "the scene is nil" },
        { function() director():popScene() end, "no scene is running" },
        { function() parent:registerScriptHandler(42) end, "a function was expected" },
        { function() director():getScheduler():scheduleScriptFunc(function() end, 0, true) end, "cannot start paused" },
        { function() parent:setPosition("left", "top") end, "error in function 'setPosition'" },
        { function() CCNode.setPosition(nil, 1, 2) end, "invalid 'self' in function 'setPosition'" },
        { function() CCNode.create() end, "error in function 'create'" },
    }
    for i, case in ipairs(cases) do
        t.expect_error(case[1], case[2], "case " .. i)
    end
    t.assert_eq(parent:getChildrenCount(), 1, "a refused call changes nothing")
end)

t.case("a failing handler is reported and the frames go on", function()
    local scene = CCScene:create()
    scene:registerScriptHandler(function(event)
        if event == "enter" then error("broken enter handler") end
    end)
    director():runWithScene(scene)
    t.frames(2)
    local errors = t.take_handler_errors()
    t.assert_eq(#errors, 1)
    t.assert_true(errors[1]:find("broken enter handler", 1, true) ~= nil, errors[1])
    t.assert_true(director():getTotalFrames() >= 2)
    t.assert_true(scene:isRunning())
end)

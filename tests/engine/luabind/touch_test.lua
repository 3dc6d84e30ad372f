-- A layer's script touch handler, fed through the director's touch input queue.
local t = require "qvtest"

local function director() return CCDirector:sharedDirector() end

local function runningLayer(layer)
    local scene = CCScene:create()
    scene:addChild(layer)
    director():runWithScene(scene)
    t.frames(1)
    return layer
end

local function touch(phase, id, x, y)
    director():getTouchInput():queueTouchGL(phase, id, x, y)
end

t.case("one touch at a time reaches the handler with its location", function()
    local heard = {}
    local layer = CCLayer:create()
    layer:registerScriptTouchHandler(function(event, x, y)
        heard[#heard + 1] = string.format("%s %g %g", event, x, y)
        return true
    end)
    layer:setTouchEnabled(true)
    runningLayer(layer)

    touch(kCCTouchBegan, 0, 10, 20)
    t.frames(1)
    touch(kCCTouchMoved, 0, 15, 25)
    t.frames(1)
    touch(kCCTouchEnded, 0, 16, 26)
    t.frames(1)
    touch(kCCTouchBegan, 1, 5, 5)
    t.frames(1)
    touch(kCCTouchCancelled, 1, 6, 6)
    t.frames(1)
    t.assert_list(heard, { "began 10 20", "moved 15 25", "ended 16 26", "began 5 5", "cancelled 6 6" })
end)

t.case("a touch whose began is not claimed is not followed", function()
    local heard = {}
    local layer = CCLayer:create()
    layer:registerScriptTouchHandler(function(event) heard[#heard + 1] = event; return false end)
    layer:setTouchEnabled(true)
    runningLayer(layer)
    touch(kCCTouchBegan, 0, 1, 1)
    t.frames(1)
    touch(kCCTouchMoved, 0, 2, 2)
    touch(kCCTouchEnded, 0, 2, 2)
    t.frames(1)
    t.assert_list(heard, { "began" })
end)

t.case("a swallowing handler hides the touch from layers behind it", function()
    local front, back = {}, {}
    local frontLayer = CCLayer:create()
    frontLayer:registerScriptTouchHandler(function(event) front[#front + 1] = event; return true end, false, -10, true)
    frontLayer:setTouchEnabled(true)
    local backLayer = CCLayer:create()
    backLayer:registerScriptTouchHandler(function(event) back[#back + 1] = event; return true end, false, 0, false)
    backLayer:setTouchEnabled(true)
    local scene = CCScene:create()
    scene:addChild(backLayer)
    scene:addChild(frontLayer)
    director():runWithScene(scene)
    t.frames(1)
    touch(kCCTouchBegan, 3, 5, 5)
    touch(kCCTouchEnded, 3, 5, 5)
    t.frames(1)
    t.assert_list(front, { "began", "ended" })
    t.assert_list(back, {})
end)

t.case("all touches at once arrive as one list of x, y and id", function()
    local calls = {}
    local layer = CCLayer:create()
    layer:registerScriptTouchHandler(function(event, points)
        calls[#calls + 1] = { event = event, points = points }
    end, true)
    layer:setTouchEnabled(true)
    runningLayer(layer)
    touch(kCCTouchBegan, 0, 10, 20)
    touch(kCCTouchBegan, 1, 30, 40)
    t.frames(1)
    touch(kCCTouchEnded, 1, 31, 41)
    t.frames(1)
    t.assert_eq(#calls, 2)
    t.assert_eq(calls[1].event, "began")
    t.assert_list(calls[1].points, { 10, 20, 0, 30, 40, 1 })
    t.assert_eq(calls[2].event, "ended")
    t.assert_list(calls[2].points, { 31, 41, 1 })
end)

t.case("an unregistered handler hears nothing more", function()
    local heard = 0
    local layer = CCLayer:create()
    layer:registerScriptTouchHandler(function() heard = heard + 1; return true end)
    layer:setTouchEnabled(true)
    runningLayer(layer)
    layer:unregisterScriptTouchHandler()
    t.assert_eq(layer:getScriptTouchHandler(), 0)
    touch(kCCTouchBegan, 0, 1, 1)
    touch(kCCTouchEnded, 0, 1, 1)
    t.frames(1)
    t.assert_eq(heard, 0)
end)

t.case("a script can register a layer with the dispatcher itself", function()
    local heard = {}
    local layer = CCLayer:create()
    layer:registerScriptTouchHandler(function(event) heard[#heard + 1] = event; return true end)
    runningLayer(layer)
    local dispatcher = director():getTouchDispatcher()
    dispatcher:addTargetedDelegate(layer, 5, true)
    t.assert_eq(dispatcher:findHandler(layer):getPriority(), 5)
    touch(kCCTouchBegan, 0, 1, 1)
    t.frames(1)
    dispatcher:removeDelegate(layer)
    t.assert_eq(dispatcher:findHandler(layer), nil)
    t.assert_list(heard, { "began" })
    t.expect_error(function() dispatcher:addStandardDelegate(nil, 0) end, "the delegate is nil")
end)

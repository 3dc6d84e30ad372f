-- The gesture layer made from scripts, fed replayed touches through the director's input queue (1/60 s frames).
local t = require "qvtest"

local function director() return CCDirector:sharedDirector() end

local function touch(phase, x, y, frames)
    director():getTouchInput():queueTouchGL(phase, 0, x, y)
    t.frames(frames or 1)
end

local function tap(x, y, frames)
    touch(kCCTouchBegan, x, y)
    touch(kCCTouchEnded, x, y, frames)
end

-- Half a second from (x, 200) down the screen.
local function swipeDown(x)
    touch(kCCTouchBegan, x, 200)
    for i = 1, 29 do touch(kCCTouchMoved, x, 200 - 5 * i) end
    touch(kCCTouchEnded, x, 50)
end

-- A running layer whose functions append "tap <kind> <x> <y>" and "stroke <kind>" to heard.
local function recordingLayer(heard)
    local layer = QVGestureLayer:createLua(function(kind, point)
        t.assert_eq(tolua.type(point), "CCPoint")
        heard[#heard + 1] = string.format("tap %d %g %g", kind, point.x, point.y)
    end, function(kind)
        heard[#heard + 1] = "stroke " .. kind
    end)
    return t.running(layer)
end

t.case("taps and strokes reach the two functions, points in view coordinates", function()
    local heard = {}
    local layer = recordingLayer(heard)
    t.assert_eq(tolua.type(layer), "QVGestureLayer")
    local height = director():getWinSize().height
    tap(40, 60, 15)
    tap(50, 70, 5)
    tap(52, 71, 15)
    swipeDown(100)
    t.assert_list(heard, { string.format("tap 0 40 %g", height - 60), string.format("tap 1 52 %g", height - 71),
                           "stroke 2" })
end)

t.case("either function may be nil, anything else is refused before a handler is taken", function()
    local strokes = {}
    t.running(QVGestureLayer:createLua(nil, function(kind) strokes[#strokes + 1] = kind end))
    tap(40, 60, 15)
    swipeDown(100)
    t.assert_list(strokes, { 2 })
    t.assert_true(QVGestureLayer:createLua(function() end) ~= nil, "a missing stroke function is none")

    local ref
    do
        local fn = function() end
        ref = t.weakly(fn)
        t.expect_error(function() QVGestureLayer:createLua(fn, 3) end, "a function or nil was expected")
    end
    t.expect_error(function() QVGestureLayer:createLua("tap", nil) end, "createLua")
    t.assert_true(t.collected(ref), "the refused call kept no handler")
end)

t.case("the layer releases its functions when it dies", function()
    local layer, tapRef, strokeRef
    do
        local onTap, onStroke = function() end, function() end
        tapRef, strokeRef = t.weakly(onTap), t.weakly(onStroke)
        layer = QVGestureLayer:createLua(onTap, onStroke)
        layer:retain()
    end
    t.frames(2)
    t.assert_false(t.collected(tapRef), "held while the layer lives")
    layer:release()
    layer = nil
    t.assert_true(t.collected(tapRef), "tap function released")
    t.assert_true(t.collected(strokeRef), "stroke function released")
end)

t.case("a tap function may remove the layer, and an error in one leaves the layer working", function()
    local heard = {}
    local layer
    layer = t.running(QVGestureLayer:createLua(function(kind)
        heard[#heard + 1] = kind
        if #heard == 1 then error("the first tap fails") end
        layer:removeFromParentAndCleanup(true)
        layer = nil
    end, nil))
    tap(10, 10, 15)
    local errors = t.take_handler_errors()
    t.assert_eq(#errors, 1)
    t.assert_true(string.find(errors[1], "the first tap fails", 1, true) ~= nil, errors[1])
    tap(10, 10, 15)
    collectgarbage("collect")
    tap(10, 10, 15)
    t.assert_list(heard, { 0, 0 })
end)

t.case("the layer's own touch handler decides whether it follows a touch", function()
    local heard, events = {}, {}
    local layer = recordingLayer(heard)
    local follow = true
    layer:registerScriptTouchHandler(function(event)
        events[#events + 1] = event
        return follow
    end)
    -- A first tap's ended waits for the single-or-double decision and never reaches the touch handler.
    tap(40, 60, 15)
    touch(kCCTouchBegan, 40, 60, 18)
    touch(kCCTouchEnded, 40, 60)
    follow = false
    swipeDown(100)
    t.assert_list(events, { "began", "began", "ended", "began" })
    t.assert_eq(#heard, 2)
end)

-- The message bus from scripts: dialogs made modal by shifting touch priorities, messages kept and given back.
local t = require "qvtest"

local function director() return CCDirector:sharedDirector() end

local function tap(x, y)
    director():getTouchInput():queueTouchGL(kCCTouchBegan, 0, x, y)
    t.frames(1)
    director():getTouchInput():queueTouchGL(kCCTouchEnded, 0, x, y)
    t.frames(1)
end

-- A window holding one button over the middle of the screen; taps on it are written into heard.
local function windowWithButton(parent, name, heard)
    local window = QVWidgetWindow:create()
    local b = QVButton:create()
    b:setContentSize(CCSize(100, 100))
    b:setPosition(ccp(100, 100))
    b:setOnClickScriptHandler(function() heard[#heard + 1] = name end)
    window:addChild(b)
    parent:addChild(window)
    return window
end

local function priorityOf(node)
    return director():getTouchDispatcher():findHandler(node):getPriority()
end

t.case("a dialog shifted in front takes the taps until it is shifted back", function()
    local heard = {}
    local scene = CCScene:create()
    windowWithButton(scene, "screen", heard)
    local dialog = CCNode:create()
    local inner = CCNode:create()
    dialog:addChild(inner)
    local window = windowWithButton(inner, "dialog", heard)
    scene:addChild(dialog)
    director():runWithScene(scene)
    t.frames(1)

    tap(100, 100)
    t.assert_true(GameMessageManager:changeAllLayerTouchPriority(-1000, dialog, false))
    t.assert_eq(priorityOf(window), -1000)
    tap(100, 100)
    GameMessageManager:changeAllLayerTouchPriority(-1000, dialog, false)
    t.assert_eq(priorityOf(window), -1000, "a second shift the same way changes nothing")
    GameMessageManager:changeAllLayerTouchPriority(1000, dialog, false)
    t.assert_eq(priorityOf(window), 0)
    tap(100, 100)
    t.assert_list(heard, {"screen", "dialog", "screen"})
    t.assert_false(GameMessageManager:changeAllLayerTouchPriority(-1000, nil, false))
end)

t.case("touch priorities set absolutely or shifted around the threshold", function()
    local scene = CCScene:create()
    local layer = CCLayer:create()
    layer:setTouchEnabled(true)
    scene:addChild(layer)
    director():runWithScene(scene)
    t.frames(1)
    local cases = {
        -- start, change, absolute, result
        {0, -1000, false, -1000},
        {-1000, -1000, false, -1000},
        {-1000, 1000, false, 0},
        {0, 1000, false, 0},
        {-400, -200, false, -600},
        {-600, 300, false, -300},
        {0, 0, false, 0},
        {7, -3, true, -3},
        {7, 7, true, 7},
    }
    for _, c in ipairs(cases) do
        director():getTouchDispatcher():setPriority(c[1], layer)
        t.assert_true(GameMessageManager:changeTouchPriority(c[2], layer, c[3]))
        t.assert_eq(priorityOf(layer), c[4], c[1] .. " changed by " .. c[2])
    end
    t.assert_true(GameMessageManager:changeTouchPriority(-5, CCNode:create(), true), "no touch registration")
end)

t.case("a handler that keeps a message reads it on a later frame and then gives it back", function()
    local bus = GameMessageManager:getInstance()
    local kept = {}
    bus:registerGameMessageHandler(function(msg, value)
        kept[#kept + 1] = {msg = msg, value = value}
    end)
    local node = CCNode:create()
    node:retain()
    local value = CCLuaValue:stringValue("gift")
    local m = GameMessageManager:borrowMessage(12, node)
    m:setLuaValue(value)
    t.assert_true(GameMessageManager:sendMessageToLua(m))
    t.frames(2)
    t.assert_eq(kept[1].msg:getMsgId(), 12)
    t.assert_eq(kept[1].msg:getNode(), node)
    t.assert_eq(kept[1].value, "gift")
    local idle = bus:getIdleCount()
    GameMessageManager:returnMessage(kept[1].msg)
    GameMessageManager:returnMessage(kept[1].msg)
    t.assert_eq(bus:getIdleCount(), idle + 1, "pooled once")
    local a = GameMessageManager:borrowMessage(1, nil)
    local b = GameMessageManager:borrowMessage(2, nil)
    t.assert_true(a ~= b, "two borrowers never share a message")
    GameMessageManager:returnMessage(a)
    GameMessageManager:returnMessage(b)
    bus:unregisterGameMessageHandler()
    t.assert_true(GameMessageManager:sendMessageToLua(13, nil), "no handler: nothing to do")
    node:release()
end)

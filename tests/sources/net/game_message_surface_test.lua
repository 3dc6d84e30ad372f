-- The message and bus operations as scripts call them: fields and their defaults, the pool, the sends and what
-- the handler receives.
local t = require "qvtest"

local bus = GameMessageManager:getInstance()

t.case("a message's fields, reset and the data rule", function()
    local message = GameMessage:create()
    t.assert_eq(message:getMsgId(), 0)
    t.assert_eq(message:getNode(), nil)
    t.assert_false(message:isTemp())
    t.assert_true(message:isAutoReturn())
    t.assert_eq(message:getLuaValue(), nil)

    local node = CCNode:create()
    local made = GameMessage:create(7, node)
    t.assert_eq(made:getMsgId(), 7)
    t.assert_eq(made:getNode(), node)
    t.assert_true(made:init(9, nil))
    t.assert_eq(made:getMsgId(), 9)

    message:setData(node)
    t.assert_false(message:isAutoReturn(), "a message with data stays with its sender")
    message:setData(nil)
    t.assert_true(message:isAutoReturn())
    message:setTemp(true)
    message:setMsgId(3)
    message:setNode(node)
    message:setAutoReturn(false)
    message:reset()
    t.assert_eq(message:getMsgId(), 0)
    t.assert_eq(message:getNode(), nil)
    t.assert_eq(message:getData(), nil)
    t.assert_true(message:isAutoReturn())
    t.assert_true(message:isTemp(), "reset keeps temp")

    t.assert_eq(tolua.type(GameMessage()), "GameMessage")
    t.assert_eq(tolua.type(GameMessageManager:getInstance()), "GameMessageManager")
    t.assert_eq(GameMessageManager:getInstance(), bus)
end)

t.case("borrowed messages are reset and the sixth beyond the idle ones is temp", function()
    local held = {}
    local node = CCNode:create()
    for i = 1, 6 do held[i] = GameMessageManager:borrowMessage(i, node) end
    local temps = 0
    for i = 1, 6 do
        t.assert_eq(held[i]:getMsgId(), i)
        t.assert_eq(held[i]:getNode(), node)
        t.assert_true(held[i]:isAutoReturn())
        if held[i]:isTemp() then temps = temps + 1 end
    end
    t.assert_true(temps >= 1, "at most five pool messages exist")
    for i = 1, 6 do bus:returnGameMessage(held[i]) end
    local again = bus:borrowGameMessage(40, nil)
    t.assert_eq(again:getMsgId(), 40)
    t.assert_false(again:isTemp(), "the pool hands out a pool message first")
    GameMessageManager:returnMessage(again)
    GameMessageManager:returnMessage(nil)
end)

t.case("sends reject invalid ids and the handler receives the message and its value", function()
    local heard = {}
    bus:registerGameMessageHandler(function(message, value)
        t.assert_eq(tolua.type(message), "GameMessage")
        heard[#heard + 1] = message:getMsgId() .. " " .. tostring(value)
        GameMessageManager:returnMessage(message)
    end)
    -- operation, arguments, expected answer
    local cases = {
        { "sendMessageToLua", { 0, nil }, false },
        { "sendMessageToLua", { -4, nil }, false },
        { "sendMessageToLua", { 12, nil }, true },
        { "sendMessage", { 0, nil }, false },
        { "sendMessage", { 49, nil }, false },
        { "sendMessage", { 50, nil }, false },
    }
    for _, case in ipairs(cases) do
        local answer = GameMessageManager[case[1]](GameMessageManager, case[2][1], case[2][2])
        t.assert_eq(answer, case[3], case[1] .. "(" .. case[2][1] .. ")")
    end
    t.assert_list(heard, { "12 nil" })

    local message = bus:borrowGameMessage(13, nil)
    message:setLuaValue(CCLuaValue:stringValue("carried"))
    t.assert_true(bus:sendToLua(message))
    t.assert_list(heard, { "12 nil", "13 carried" })
    t.assert_false(bus:sendToLua(nil))
    t.assert_false(bus:send(nil))

    bus:unregisterGameMessageHandler()
    t.assert_true(GameMessageManager:sendMessageToLua(14, nil), "no handler: nothing to do, still true")
    bus:unregisterGameMessageHandler()
    t.assert_list(heard, { "12 nil", "13 carried" })
end)

t.case("touch priorities of a missing node or handler", function()
    t.assert_false(GameMessageManager:changeAllLayerTouchPriority(-1000, nil, false))
    t.assert_true(GameMessageManager:changeTouchPriority(-1000, CCNode:create(), false), "no handler: true")
    t.assert_true(GameMessageManager:changeAllLayerTouchPriority(5, CCNode:create(), true))
end)

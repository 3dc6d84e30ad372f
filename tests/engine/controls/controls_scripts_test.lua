-- Controls, edit boxes, scroll and table views built and driven from scripts.
local t = require "qvtest"

local function director() return CCDirector:sharedDirector() end

local function running(node)
    local scene = CCScene:create()
    scene:addChild(node)
    director():runWithScene(scene)
    t.frames(1)
    return node
end

local function tap(x, y)
    local input = director():getTouchInput()
    input:queueTouchGL(kCCTouchBegan, 0, x, y)
    t.frames(1)
    input:queueTouchGL(kCCTouchEnded, 0, x, y)
    t.frames(1)
end

t.case("a tapped button calls its handler with the button and each event", function()
    local heard = {}
    local button = CCControlButton:create("Play", "", 20)
    button:setPreferredSize(CCSizeMake(100, 40))
    button:setPosition(ccp(100, 100))
    button:registerControlEventHandler(function(sender, event)
        heard[#heard + 1] = event
        t.assert_eq(sender, button)
    end, kCCControlEventTouchDown + kCCControlEventTouchUpInside)
    running(button)
    tap(100, 100)
    tap(300, 300)
    t.assert_list(heard, {kCCControlEventTouchDown, kCCControlEventTouchUpInside})
    t.assert_eq(button:getBackgroundSprite():getContentSize().width, 100)
    t.expect_error(function() button:registerControlEventHandler(function() end, 0) end, "no such control event")
    t.expect_error(function() button:registerControlEventHandler("no", kCCControlEventTouchDown) end,
                   "a function was expected")
end)

t.case("an edit box types through its handler and keeps the text", function()
    local events = {}
    local box = CCEditBox:create(CCSizeMake(120, 30), CCScale9Sprite:create())
    box:registerScriptEditBoxHandler(function(sender, event) events[#events + 1] = event end)
    box:setPlaceHolder("name")
    box:beginEditing()
    box:insertText("ok")
    box:endEditing()
    t.assert_eq(box:getText(), "ok")
    t.assert_list(events, {kCCEditBoxEventBegan, kCCEditBoxEventChanged, kCCEditBoxEventEnded,
                           kCCEditBoxEventReturn})
    t.assert_eq(CCEditBox:create(CCSizeMake(10, 10), nil), nil)
end)

t.case("a script table fills reused cells and hears taps", function()
    local made, touched = 0, {}
    local table = CCTableView:create(CCSizeMake(200, 200), CCSizeMake(200, 40),
        function(tv) return 1000 end,
        function(tv, index, cell)
            local label = cell:getChildByTag(1)
            if not label then
                made = made + 1
                label = CCLabelTTF:create("", "", 12)
                label:setTag(1)
                cell:addChild(label)
            end
            tolua.cast(label, "CCLabelTTF"):setString("row " .. index)
        end)
    table:setCellTouchedHandler(function(tv, cell) touched[#touched + 1] = cell:getIdx() end)
    running(table)
    t.assert_eq(table:getLiveCellCount(), 5)
    for y = table:getContentOffset().y, 0, 13 do table:setContentOffset(ccp(0, y)) end
    t.assert_true(made <= 7, "cells made: " .. made)
    local last = tolua.cast(table:cellAtIndex(999):getChildByTag(1), "CCLabelTTF")
    t.assert_eq(last:getString(), "row 999")
    tap(100, 20)
    t.assert_list(touched, {999})
    t.expect_error(function() CCTableView:create(CCSizeMake(1, 1), CCSizeMake(1, 1), nil, nil) end,
                   "a function was expected")
end)

t.case("a scroll view reports its offset to the script", function()
    local offsets = {}
    local container = CCLayer:create()
    container:setContentSize(CCSizeMake(200, 1000))
    local view = CCScrollView:create(CCSizeMake(200, 200), container)
    view:registerScrollScriptHandler(function(sender) offsets[#offsets + 1] = sender:getContentOffset().y end)
    view:setDirection(kCCScrollViewDirectionVertical)
    view:setContentOffset(ccp(0, -300))
    t.assert_list(offsets, {-300})
    t.assert_eq(view:getContainer(), container)
    t.assert_eq(view:minContainerOffset().y, -800)
end)

-- Widgets built from scripts and driven by replayed touches through the director's input queue.
local t = require "qvtest"

local function runningWindow() return t.running(QVWidgetWindow:create()) end

local touch = t.touch

local function tap(x, y)
    touch(kCCTouchBegan, x, y)
    touch(kCCTouchEnded, x, y)
end

local function button(window, x, y)
    local b = QVButton:create()
    b:setContentSize(CCSize(80, 40))
    b:setPosition(ccp(x, y))
    window:addChild(b)
    return b
end

t.case("a window with buttons, check boxes and rich text reports each tap to its handler", function()
    local heard = {}
    local window = runningWindow()
    local ok = button(window, 60, 40)
    ok:setText("OK")
    ok:setOnClickScriptHandler(function(sender)
        t.assert_eq(sender, ok)
        heard[#heard + 1] = "click " .. tolua.type(sender)
    end)
    ok:setOnTouchLifeScriptHandler(function(sender, event, x, y) heard[#heard + 1] = event .. " " .. x .. "," .. y end)

    for i = 1, 2 do
        local box = QVCheckBox:create()
        box:setContentSize(CCSize(40, 40))
        box:setPosition(ccp(40 + 60 * i, 120))
        box:setExclusion(1)
        box:setOnCheckScriptHandler(function(sender, checked) heard[#heard + 1] = "box" .. i .. " " .. tostring(checked) end)
        window:addChild(box)
    end

    local rich = QVTextRich:create()
    rich:insertElement("see ", "", 16)
    rich:insertElement("the link", "", 16, ccc3(0, 0, 255), "http://example.invalid/")
    rich:reloadData()
    rich:setAnchorPoint(ccp(0, 0))
    rich:setPosition(ccp(10, 180))
    rich:setOnTextRichClickScriptHandler(function(sender, link) heard[#heard + 1] = "link " .. tostring(link) end)
    window:addChild(rich)
    local width = rich:getContentSize().width

    tap(60, 40)
    tap(100, 120)
    tap(160, 120)
    tap(12, 185)
    tap(10 + width - 3, 185)
    t.assert_list(heard, { "began 60,40", "ended 60,40", "click QVButton", "box1 true", "box1 false", "box2 true",
                           "link nil", "link http://example.invalid/" })
end)

t.case("a handler that raises an error is reported with its traceback and the widget keeps working", function()
    local clicks = 0
    local window = runningWindow()
    local b = button(window, 100, 100)
    b:setOnClickScriptHandler(function()
        clicks = clicks + 1
        if clicks == 1 then error("first click fails") end
    end)
    tap(100, 100)
    local errors = t.take_handler_errors()
    t.assert_eq(#errors, 1)
    t.assert_true(string.find(errors[1], "first click fails", 1, true), errors[1])
    t.assert_true(string.find(errors[1], "stack traceback", 1, true), errors[1])
    tap(100, 100)
    t.assert_eq(clicks, 2)
    t.assert_eq(#t.take_handler_errors(), 0)
end)

t.case("touch handlers answer for the widget: a began model captures, a false end suppresses the click", function()
    local heard = {}
    local window = runningWindow()
    local view = QVColorView:create(ccc4(255, 0, 0, 255))
    view:setPosition(ccp(100, 100))
    window:addChild(view)
    view:setOnClickScriptHandler(function() heard[#heard + 1] = "click" end)
    tap(100, 100)
    t.assert_list(heard, {}, "a colour view ignores touches until it is touch-enabled")

    view:setTouchEnabled(true)
    view:setOnTouchBeganScriptHandler(function(sender, touch)
        heard[#heard + 1] = "began " .. tolua.type(touch)
        return eWidgetTouchSustained
    end)
    view:setOnTouchEndedScriptHandler(function(sender, touch, duration)
        heard[#heard + 1] = "ended " .. type(duration)
        return #heard > 3
    end)
    tap(100, 100)
    tap(100, 100)
    t.assert_list(heard, { "began CCTouch", "ended number", "began CCTouch", "ended number", "click" })

    view:removeOnTouchBeganScriptHandler()
    view:removeOnTouchEndedScriptHandler()
    view:setOnTouchBeganScriptHandler(function() return eWidgetTouchNone end)
    heard = {}
    tap(100, 100)
    t.assert_list(heard, {}, "a began answered with none leaves the touch alone")
end)

t.case("a long click answered true sends the rest of the touch to the window", function()
    local heard = {}
    local window = runningWindow()
    local b = button(window, 100, 100)
    b:setOnLongClickScriptHandler(function(sender, touch)
        heard[#heard + 1] = "long " .. tolua.type(touch)
        return true
    end)
    b:setOnClickScriptHandler(function() heard[#heard + 1] = "click" end)
    window:setOnTouchEndedAfterLongClickScriptHandler(function(widget, touch, duration)
        t.assert_eq(widget, b)
        heard[#heard + 1] = "after " .. tostring(duration > 0.5)
    end)
    touch(kCCTouchBegan, 100, 100, 40)
    touch(kCCTouchEnded, 100, 100)
    t.assert_list(heard, { "long CCTouch", "after true" })
end)

t.case("toggles and check boxes share exclusion groups and report unchecks first", function()
    local heard = {}
    local window = runningWindow()
    local toggle = QVToggleView:create()
    toggle:setContentSize(CCSize(40, 40))
    toggle:setPosition(ccp(50, 50))
    local box = QVCheckBox:create()
    box:setContentSize(CCSize(40, 40))
    box:setPosition(ccp(150, 50))
    local other = QVCheckBox:create()
    other:setPosition(ccp(300, 300))
    local widgets = { { "toggle", toggle, 1 }, { "box", box, 1 }, { "other", other, 2 } }
    for _, entry in ipairs(widgets) do
        local name, widget = entry[1], entry[2]
        widget:setExclusion(entry[3])
        widget:setOnCheckScriptHandler(function(sender, checked) heard[#heard + 1] = name .. " " .. tostring(checked) end)
        window:addChild(widget)
    end
    other:setChecked(true)
    toggle:setOnClickScriptHandler(function() heard[#heard + 1] = "toggle click" end)
    heard = {}
    tap(150, 50)
    tap(50, 50)
    t.assert_list(heard, { "box true", "box false", "toggle true", "toggle click" })
    t.assert_true(other:isChecked(), "another group is untouched")

    heard = {}
    toggle:setEnabled(false)
    toggle:setChecked(true)
    t.assert_list(heard, { "toggle false" }, "disabling unchecks; a disabled toggle ignores setChecked")
    t.assert_false(toggle:isChecked())
end)

t.case("widgets expose their mix-ins, identities and the touch-model constants", function()
    t.assert_eq(eWidgetTouchNone, 0)
    t.assert_eq(eWidgetTouchTransient, 1)
    t.assert_eq(eWidgetTouchSustained, 2)
    local window = runningWindow()
    local b = button(window, 10, 10)
    local widget = b.__CWidget__
    t.assert_eq(tolua.type(widget), "CWidget")
    widget:setId("ok")
    t.assert_eq(b:getId(), "ok")
    t.assert_eq(b:getUserTag(), -1)
    t.assert_eq(window:findWidgetById("ok"), b)
    t.assert_eq(window:findWidgetById("missing"), nil)
    t.assert_eq(window:findWidgetById(nil), nil, "not the first widget without an id")
    t.assert_eq(tolua.type(QVToggleView:create().__CCheckableProtocol__), "CCheckableProtocol")
    t.assert_eq(tolua.type(QVColorView:create().__CCBlendProtocol__), "CCBlendProtocol")
    t.assert_eq(tolua.type(window.__CCTouchDelegate__), "CCTouchDelegate")
    local label = QVLabel:create("text", "", 20)
    t.assert_false(label:isTouchEnabled())
    t.assert_eq(tolua.type(QVGradientView:create(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 255))), "QVGradientView")
end)

t.case("script mistakes raise errors naming the operation", function()
    local b = QVButton:create()
    t.expect_error(function() b:setOnClickScriptHandler(3) end, "setOnClickScriptHandler")
    local rich = QVTextRich:create()
    t.expect_error(function() rich:insertElement({}) end, "insertElement")
    rich:insertElement(CCNode:create(), 4)
    rich:insertElement("white", "", 0)
    rich:insertElement("blue", "", 12, ccc3(0, 0, 255))
    rich:reloadData()
    t.assert_eq(rich:getChildrenCount(), 3)
    t.expect_error(function() QVButton.setText(nil, "x") end, "invalid 'self' in function 'setText'")
end)

t.case("display classes are made and set up from scripts", function()
    local empty = QVScale9Sprite:create()
    t.assert_eq(empty:getOriginalSize().width, 0)
    empty:setColor(ccc3(255, 0, 0))
    t.assert_eq(empty:getColor().g, 255, "an empty nine-slice sprite keeps no colour")
    local missing = QVScale9Sprite:create("no-such-picture.png")
    t.assert_eq(missing:getOriginalSize().width, 0, "a picture that does not load gives an empty sprite")
    t.assert_eq(QVImageViewScale9:createWithSpriteFrameName("no-such-frame"), nil)

    local gradient = QVGradientView:create(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 128), ccp(1, 0))
    t.assert_eq(gradient:getEndOpacity(), 128)
    t.assert_eq(gradient:getVector().x, 1)
    t.assert_true(gradient:isCompressedInterpolation())
    gradient:setStartColor(ccc3(0, 255, 0))
    t.assert_eq(gradient:getStartColor().g, 255)

    local view = QVColorView:create()
    t.assert_eq(view:getOpacity(), 0)
    t.assert_false(view:isTouchEnabled())
    view:setOpacity(200)
    t.assert_eq(view:getDisplayedOpacity(), 200)
    t.assert_eq(tolua.type(QVImageView:create()), "QVImageView")
end)

t.case("a cast field goes stale with its widget", function()
    local b = QVButton:create()
    local widget = b.__CWidget__
    t.assert_eq(b.__CWidget__, widget, "one value per widget and base")
    widget:setId("kept")
    t.assert_eq(widget:getId(), "kept")
    b = nil
    t.frames(1)
    t.expect_error(function() widget:getId() end, "invalid 'self'")
end)

-- A button's began handler disturbs the window once; after the lift the script sets the window up again, and the
-- next tap must click as usual.
local disturbances = {
    {"touches turned off and on", function(window) window:setTouchEnabled(false) end,
     function(window) window:setTouchEnabled(true) end},
    {"the mode switched there and back", function(window) window:setMultiTouchEnabled(true) end,
     function(window) window:setMultiTouchEnabled(false) end},
    {"the window taken out and put back", function(window)
        window:retain()
        window:removeFromParent()
    end, function(window)
        CCDirector:sharedDirector():getRunningScene():addChild(window)
        window:release()
    end},
}
for _, d in ipairs(disturbances) do
    t.case("a window keeps taking touches after " .. d[1] .. " inside a began handler", function()
        local window = runningWindow()
        local b = button(window, 100, 100)
        local clicks, disturbed = 0, false
        b:setOnClickScriptHandler(function() clicks = clicks + 1 end)
        b:setOnTouchBeganScriptHandler(function()
            if not disturbed then
                disturbed = true
                d[2](window)
            end
            return eWidgetTouchTransient
        end)
        tap(100, 100)
        d[3](window)
        t.frames(1)
        tap(100, 100)
        t.assert_eq(clicks, 1)
    end)
end

t.case("touches turned off while one is held let the widget go and cancel its touch", function()
    local window = runningWindow()
    local b = button(window, 100, 100)
    local heard = {}
    b:setOnTouchCancelledScriptHandler(function() heard[#heard + 1] = "cancelled" return true end)
    b:setOnClickScriptHandler(function() heard[#heard + 1] = "click" end)
    touch(kCCTouchBegan, 100, 100)
    window:setTouchEnabled(false)
    touch(kCCTouchEnded, 100, 100)
    window:setTouchEnabled(true)
    tap(100, 100)
    t.assert_list(heard, {"cancelled", "click"})
end)

t.case("a widget taken out of the window by its began handler does not long-click", function()
    local window = runningWindow()
    local b = button(window, 100, 100)
    b:retain()
    local longClicks = 0
    b:setOnLongClickScriptHandler(function() longClicks = longClicks + 1 return false end)
    b:setOnTouchBeganScriptHandler(function()
        b:removeFromParent()
        return eWidgetTouchTransient
    end)
    touch(kCCTouchBegan, 100, 100, 90)
    touch(kCCTouchEnded, 100, 100)
    t.assert_eq(longClicks, 0)
    b:release()
end)

t.case("a sprite batch that already has a parent is refused by nine-slice sprites", function()
    local picture = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$") .. "/../data/widget/button_normal.png"
    local batch = CCSpriteBatchNode:create(picture)
    local first = QVScale9Sprite:create()
    t.assert_true(first:initWithBatchNode(batch, CCRectMake(0, 0, 0, 0), false, CCRectMake(0, 0, 0, 0)))
    t.assert_eq(batch:getParent(), first)
    local second = QVScale9Sprite:create()
    t.assert_false(second:initWithBatchNode(batch, CCRectMake(0, 0, 0, 0), CCRectMake(0, 0, 0, 0)))
    t.assert_false(second:updateWithBatchNode(batch, CCRectMake(0, 0, 0, 0), false, CCRectMake(0, 0, 0, 0)))
    t.assert_eq(second:getChildrenCount(), 0)
    t.assert_true(first:updateWithBatchNode(batch, CCRectMake(0, 0, 0, 0), false, CCRectMake(0, 0, 0, 0)),
                  "its own batch again")
    local other = CCNode:create()
    local held = CCSpriteBatchNode:create(picture)
    other:addChild(held)
    t.assert_false(first:updateWithBatchNode(held, CCRectMake(0, 0, 0, 0), false, CCRectMake(0, 0, 0, 0)))
    t.assert_eq(first:getChildrenCount(), 1)
end)

-- Controls, scroll and table views: a button that counts its taps, a slider whose value shows beside it, an edit box
-- that shows what was typed once editing ends (tap it, type in the player's window, press return), and a table of 500
-- rows on the right that reuses a dozen cells however far it scrolls; a tapped row is named under the edit box.
-- The pictures (res/pictures/control-panel, slider-track, slider-fill, slider-thumb) are plain rounded shapes; the
-- panel is drawn as a nine-slice sprite at every size. The white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local ROWS = 500

local screen = {title = "Controls, scroll and table views", colour = {90, 120, 200}}

local function panel()
    return CCScale9Sprite:create("res/pictures/control-panel.png", CCRectMake(0, 0, 30, 30), CCRectMake(10, 10, 10, 10))
end

local function label(text, size, x, y)
    local node = CCLabelTTF:create(text, "", size)
    node:setPosition(x, y)
    return node
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)
    local left = width * 0.27

    -- A button over the nine-slice panel; its title darkens while it is held.
    local taps = 0
    local button = CCControlButton:create(panel())
    button:setTitleForState("Tap me", kCCControlStateNormal)
    button:setTitleColorForState(ccc3(30, 40, 80), kCCControlStateNormal)
    button:setTitleColorForState(ccc3(200, 60, 60), kCCControlStateHighlighted)
    button:setPreferredSize(CCSizeMake(220, 64))
    button:setPosition(left, height * 0.78)
    layer:addChild(button, 1)
    local tapped = label("taps: 0", 22, left, height * 0.78 - 56)
    layer:addChild(tapped, 1)
    button:registerControlEventHandler(function()
        taps = taps + 1
        tapped:setString("taps: " .. taps)
    end, kCCControlEventTouchUpInside)

    local slider = CCControlSlider:create("res/pictures/slider-track.png", "res/pictures/slider-fill.png",
                                          "res/pictures/slider-thumb.png")
    local value = label("0.50", 22, left + 140, height * 0.52)
    if slider then
        slider:setPosition(left, height * 0.52)
        slider:registerControlEventHandler(function(sender)
            value:setString(string.format("%.2f", sender:getValue()))
        end, kCCControlEventValueChanged)
        slider:setValue(0.5)
        layer:addChild(slider, 1)
    end
    layer:addChild(value, 1)

    local typed = label("typed: (nothing yet)", 20, left, height * 0.22)
    layer:addChild(typed, 1)
    local box = CCEditBox:create(CCSizeMake(260, 44), panel())
    box:setPosition(left, height * 0.32)
    box:setPlaceHolder("tap and type")
    box:setFontColor(ccc3(30, 40, 80))
    box:setMaxLength(24)
    box:registerScriptEditBoxHandler(function(sender, event)
        if event == kCCEditBoxEventEnded then typed:setString("typed: " .. sender:getText()) end
    end)
    layer:addChild(box, 1)

    local chosen = label("", 20, left, height * 0.14)
    layer:addChild(chosen, 1)
    local rowHeight = 44
    local table = CCTableView:create(CCSizeMake(width * 0.4, height * 0.8), CCSizeMake(width * 0.4, rowHeight),
        function() return ROWS end,
        function(_, index, cell)
            local text = cell:getChildByTag(1)
            if not text then
                local stripe = display.colorLayer({255, 255, 255, 18}, width * 0.4, rowHeight - 4)
                stripe:setPosition(0, 2)
                cell:addChild(stripe)
                text = CCLabelTTF:create("", "", 20)
                text:setAnchorPoint(ccp(0, 0.5))
                text:setPosition(16, rowHeight / 2)
                text:setTag(1)
                cell:addChild(text)
            end
            tolua.cast(text, "CCLabelTTF"):setString(string.format("row %d of %d", index + 1, ROWS))
        end)
    table:setCellTouchedHandler(function(_, cell) chosen:setString("tapped row " .. cell:getIdx() + 1) end)
    table:setPosition(width * 0.55, height * 0.1)
    layer:addChild(table, 1)

    display.backSquare(layer, back)
    return layer
end

return screen

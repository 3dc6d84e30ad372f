-- The widget toolkit: one widget window holding nine-slice buttons that count their taps (one of them disabled), a
-- toggle, three check boxes in one exclusion group (checking one unchecks the others), nine-slice panels at three
-- sizes, a label that clicks and long-clicks, and a rich text whose blue run is a link. The line at the bottom names
-- the last event. The white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local PANEL = "res/pictures/control-panel.png"

local screen = {title = "Widgets: buttons, check boxes, nine-slice panels, rich text", colour = {200, 120, 60}}

local function nineSliceButton(text, width, height)
    local button = QVButton:createWith9Sprite(CCSize(width, height), "res/pictures/button-normal.png",
                                              "res/pictures/button-pressed.png", "res/pictures/button-disabled.png")
    button:setText(text)
    button:setTextFontSize(22)
    button:setTextColor(ccc3(30, 40, 80))
    return button
end

local function checkBox()
    local box = QVCheckBox:create()
    box:setNormalImage("res/pictures/check-off.png")
    box:setNormalPressImage("res/pictures/check-off-press.png")
    box:setCheckedImage("res/pictures/check-on.png")
    box:setCheckedPressImage("res/pictures/check-on-press.png")
    return box
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({36, 30, 28}, width, height)
    local window = QVWidgetWindow:create()
    layer:addChild(window)

    local status = QVLabel:create("tap something", "", 20)
    status:setPosition(ccp(width / 2, 28))
    window:addChild(status)
    local function say(text) status:setString(text) end

    -- Panels behind everything: one picture, three sizes, the corners never stretched.
    for _, place in ipairs({{0.58, 150, 90}, {0.75, 160, 150}, {0.9, 100, 220}}) do
        local panel = QVImageViewScale9:create(CCRectMake(10, 10, 10, 10), PANEL)
        panel:setContentSize(CCSize(place[2], place[3]))
        panel:setPosition(ccp(width * place[1], height * 0.62))
        panel:setOpacity(120)
        window:addChild(panel)
    end

    local taps = 0
    local counter = nineSliceButton("Tap me", 200, 60)
    counter:setPosition(ccp(width * 0.2, height * 0.78))
    counter:setOnClickScriptHandler(function()
        taps = taps + 1
        counter:setText("Tapped " .. taps)
        say("button clicked " .. taps .. " times")
    end)
    counter:setOnLongClickScriptHandler(function()
        say("button held for half a second")
        return false
    end)
    window:addChild(counter)

    local off = nineSliceButton("Disabled", 200, 60)
    off:setPosition(ccp(width * 0.2, height * 0.64))
    off:setEnabled(false)
    window:addChild(off)

    local toggle = QVToggleView:createWith9Sprite(CCSize(200, 60), "res/pictures/button-normal.png",
                                                  "res/pictures/button-pressed.png")
    toggle:setText("Toggle")
    toggle:setPosition(ccp(width * 0.2, height * 0.5))
    toggle:setOnCheckScriptHandler(function(_, checked) say("toggle " .. (checked and "on" or "off")) end)
    window:addChild(toggle)

    for i = 1, 3 do
        local box = checkBox()
        box:setPosition(ccp(width * 0.1 + (i - 1) * 70, height * 0.34))
        box:setExclusion(1)
        box:setOnCheckScriptHandler(function(_, checked)
            if checked then say("choice " .. i .. " of 3") end
        end)
        window:addChild(box)
    end

    local label = QVLabel:create("A label: tap or hold", "", 22)
    label:setPosition(ccp(width * 0.2, height * 0.2))
    label:setTouchEnabled(true)
    label:setOnClickScriptHandler(function() say("label clicked") end)
    label:setOnLongClickScriptHandler(function()
        say("label long-clicked")
        return false
    end)
    window:addChild(label)

    local rich = QVTextRich:create()
    rich:setMaxLineLength(28)
    rich:setVerticalSpacing(6)
    rich:insertElement("Rich text mixes fonts, sizes and ", "", 20)
    rich:insertElement("colours", "", 26, ccc3(240, 180, 60))
    rich:insertElement(" in lines of limited length; ", "", 20)
    rich:insertElement("this run is a link", "", 20, ccc3(90, 160, 255), "the link")
    rich:insertElement(".", "", 20)
    rich:reloadData()
    rich:setPosition(ccp(width * 0.68, height * 0.24))
    rich:setOnTextRichClickScriptHandler(function(_, link)
        say(link and ("tapped " .. link) or "tapped plain text")
    end)
    window:addChild(rich)

    display.backWidget(window, back)
    return layer
end

return screen

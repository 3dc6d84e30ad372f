-- Labels of the three kinds, a menu and a clipping node: a wrapped TTF paragraph in three alignments, a bitmap-font
-- title, an atlas-label counter, a menu whose toggle switches the paragraph's alignment, and a spotlight (an inverted
-- clipping node) sweeping over the screen. Menu taps go through the items' script tap handlers. The white square in
-- the top-left corner goes back to the menu.
--
-- res/fonts/showcase.fnt/.png and res/fonts/digits.png were made with tools' qv-fontsheet from DejaVu Sans:
--   qv-fontsheet bmfont "" 28 "<printable ASCII and a few accented letters>" showcase
--   qv-fontsheet charmap "" 32 0 9 24 36 digits.png
local display = require("qv.display")

local PARAGRAPH = "Labels wrap inside their box and align left, centre or right. " ..
                  "UTF-8 works too: déjà vu, Grüße, naïve."
local ALIGNMENTS = {kCCTextAlignmentLeft, kCCTextAlignmentCenter, kCCTextAlignmentRight}
local ALIGNMENT_NAMES = {"left", "centre", "right"}

local screen = {title = "Labels, menus, clipping", colour = {240, 180, 60}}

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({28, 30, 44}, width, height)

    local title = CCLabelBMFont:create("Bitmap font: déjà vu", "res/fonts/showcase.fnt")
    if title then
        title:setPosition(width / 2, height - 40)
        title:setColor(ccc3(240, 180, 60))
        layer:addChild(title, 1)
    end

    local paragraph = CCLabelTTF:create(PARAGRAPH, "", 22, CCSizeMake(width * 0.6, 0), kCCTextAlignmentLeft)
    paragraph:setPosition(width / 2, height * 0.62)
    layer:addChild(paragraph, 1)

    local counter = CCLabelAtlas:create("0", "res/fonts/digits.png", 24, 36, string.byte("0"))
    if counter then
        counter:setAnchorPoint(ccp(1, 0))
        counter:setPosition(width - 16, 16)
        counter:setColor(ccc3(90, 190, 120))
        layer:addChild(counter, 1)
    end

    -- The toggle cycles the paragraph's alignment; the other item counts taps on the atlas label.
    local taps = 0
    local toggle = CCMenuItemToggle:create()
    for _, name in ipairs(ALIGNMENT_NAMES) do
        toggle:addSubItem(CCMenuItemLabel:create(CCLabelTTF:create("Align: " .. name, "", 26)))
    end
    toggle:registerScriptTapHandler(function(item)
        paragraph:setHorizontalAlignment(ALIGNMENTS[item:getSelectedIndex() + 1])
    end)
    local count = CCMenuItemLabel:create(CCLabelTTF:create("Count a tap", "", 26))
    count:registerScriptTapHandler(function()
        taps = taps + 1
        if counter then counter:setString(tostring(taps)) end
    end)
    local items = CCArray:create()
    items:addObject(toggle)
    items:addObject(count)
    local menu = CCMenu:createWithArray(items)
    menu:alignItemsVerticallyWithPadding(18)
    menu:setPosition(width / 2, height * 0.3)
    layer:addChild(menu, 2)

    -- A dim veil with a round hole that sweeps across: an inverted clip whose stencil is a 48-sided polygon (the
    -- stencil takes every fragment its node draws, so the shape must be the geometry, not a fading edge).
    local hole = CCDrawNode:create()
    local rim = {}
    for i = 1, 48 do
        local angle = math.pi * 2 * i / 48
        rim[i] = ccp(math.cos(angle) * 90, math.sin(angle) * 90)
    end
    hole:drawPolygon(rim, ccc4f(1, 1, 1, 1), 0, ccc4f(1, 1, 1, 1))
    local clip = CCClippingNode:create(hole)
    clip:setInverted(true)
    clip:addChild(display.colorLayer({0, 0, 0, 110}, width, height))
    layer:addChild(clip, 3)
    local time = 0
    layer:scheduleUpdateWithPriorityLua(function(dt)
        time = time + dt
        hole:setPosition(width / 2 + math.cos(time * 0.7) * width * 0.35, height / 2 + math.sin(time * 1.1) * height * 0.3)
    end, 0)

    display.backSquare(layer, back)
    return layer
end

return screen

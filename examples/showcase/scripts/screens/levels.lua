-- A level picker: twelve level cards in a coverflow row; the card nearest the middle is largest and in front, and
-- the row snaps to the nearest card when the finger lifts. The caption polls the row for the chosen level. Opens by
-- sliding in from the top. A tap on the white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local LEVELS = 12
local CARD_W, CARD_H = 220, 300
local SPACING = 260

local screen = {title = "Level picker (coverflow)", colour = {200, 120, 70}}

function screen.transition(scene)
    return CCTransitionSlideInT_Ex:create(0.6, scene)
end

local function card(level)
    local node = CCNode:create()
    node:setContentSize(CCSizeMake(CARD_W, CARD_H))
    node:setAnchorPoint(ccp(0.5, 0.5))
    local hue = (level - 1) / LEVELS
    local face = display.colorLayer({80 + math.floor(150 * hue), 180 - math.floor(100 * hue), 220 - math.floor(160 * hue)},
                                    CARD_W, CARD_H)
    node:addChild(face)
    local number = CCLabelTTF:create(tostring(level), "", 96)
    number:setPosition(CARD_W / 2, CARD_H / 2 + 20)
    node:addChild(number, 1)
    local name = CCLabelTTF:create("Level", "", 30)
    name:setPosition(CARD_W / 2, 40)
    node:addChild(name, 1)
    return node
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({30, 24, 36}, width, height)
    local rowHeight = CARD_H + 80
    local box = CCRectMake(0, (height - rowHeight) / 2, width, rowHeight)
    local row = QVScrollCoverflow:create(box, CCSizeMake(SPACING * LEVELS + width, rowHeight), SPACING, 0.15)
    row:setPosition(box.origin)
    for level = 1, LEVELS do row:addItem(card(level)) end
    layer:addChild(row)

    local caption = CCLabelTTF:create("", "", 32)
    caption:setPosition(width / 2, 60)
    layer:addChild(caption, 1)
    layer:scheduleUpdateWithPriorityLua(function()
        local index = row:getCurrentItemIndex()
        caption:setString(string.format("chosen: level %d", math.max(0, math.min(LEVELS - 1, index)) + 1))
    end, 0)

    display.backSquare(layer, back)
    return layer
end

return screen

-- A vertical menu of coloured bars, one per entry {title = ..., colour = {r, g, b}}, each with its title, in a list
-- view that scrolls when the bars do not fit; a tap on a bar calls onSelect(index). Bars share the window's height
-- down to BAR_MIN points each, then keep that height and the list scrolls.
local display = require("qv.display")

local menu = {}

local BACKGROUND = {24, 28, 40}
local MARGIN = 16
local BAR_MAX = 72
local BAR_MIN = 56

function menu.barHeight(count, height)
    local share = (height - MARGIN * (count + 1)) / math.max(count, 1)
    return math.max(BAR_MIN, math.min(BAR_MAX, share))
end

local function bar(entry, index, width, barHeight, onSelect)
    local c = entry.colour
    local view = QVColorView:create(ccc4(c[1], c[2], c[3], 255))
    view:setContentSize(CCSize(width - 2 * MARGIN, barHeight))
    view:setAnchorPoint(ccp(0, 0))
    view:setPosition(ccp(MARGIN, 0))
    view:setTouchEnabled(true)
    view:setOnClickScriptHandler(function() onSelect(index) end)
    local title = CCLabelTTF:create(entry.title, "", math.max(12, math.floor(barHeight * 0.55)))
    title:setAnchorPoint(ccp(0, 0.5))
    title:setPosition(MARGIN, barHeight / 2)
    view:addChild(title)
    -- A row of the list: a layout holding the bar, with a margin above it; the layout passes taps on to the bar.
    local row = QVLayout:create(CCSize(width, barHeight + MARGIN))
    row:addChild(view)
    return row
end

function menu.create(entries, onSelect)
    local width, height = display.size()
    local layer = display.colorLayer(BACKGROUND, width, height)
    local window = QVWidgetWindow:create()
    layer:addChild(window)
    local list = QVListView:create(CCSize(width, height - MARGIN))
    list:setAnchorPoint(ccp(0, 0))
    list:setPosition(ccp(0, MARGIN))
    window:addChild(list)
    local barHeight = menu.barHeight(#entries, height)
    for i, entry in ipairs(entries) do
        list:insertNodeAtLast(bar(entry, i, width, barHeight, onSelect))
    end
    list:reloadData()
    return layer
end

return menu

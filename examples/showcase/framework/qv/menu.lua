-- A vertical menu of coloured bars, one per entry {title = ..., colour = {r, g, b}}, each with its title; a tap on a
-- bar calls onSelect(index).
local display = require("qv.display")

local menu = {}

local BACKGROUND = {24, 28, 40}
local MARGIN = 16

local function barRects(count, width, height)
    local barHeight = math.min(72, (height - MARGIN * (count + 1)) / math.max(count, 1))
    local rects = {}
    for i = 1, count do
        local top = height - MARGIN * i - barHeight * (i - 1)
        rects[i] = {MARGIN, top - barHeight, width - 2 * MARGIN, barHeight}
    end
    return rects
end

function menu.create(entries, onSelect)
    local width, height = display.size()
    local layer = display.colorLayer(BACKGROUND, width, height)
    local rects = barRects(#entries, width, height)
    for i, entry in ipairs(entries) do
        local r = rects[i]
        local bar = display.colorLayer(entry.colour, r[3], r[4])
        bar:setPosition(r[1], r[2])
        layer:addChild(bar, 0, i)
        local title = CCLabelTTF:create(entry.title, "", math.max(12, math.floor(r[4] * 0.55)))
        title:setAnchorPoint(ccp(0, 0.5))
        title:setPosition(MARGIN, r[4] / 2)
        bar:addChild(title)
    end
    display.onTap(layer, function(x, y)
        for i, r in ipairs(rects) do
            if x >= r[1] and x <= r[1] + r[3] and y >= r[2] and y <= r[2] + r[4] then return i end
        end
    end, onSelect)
    return layer
end

return menu

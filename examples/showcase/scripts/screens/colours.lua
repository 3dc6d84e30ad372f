-- Colour layers that sway with time; a tap on the white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local COLOURS = {{230, 90, 70}, {240, 180, 60}, {90, 190, 120}, {70, 140, 230}, {170, 100, 220}}

local screen = {title = "Colour layers", colour = {230, 90, 70}}

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)
    local bars = {}
    for i, colour in ipairs(COLOURS) do
        local bar = display.colorLayer(colour, width / 8, height / 2)
        bar:setPosition(width * i / 6 - width / 16, height / 4)
        layer:addChild(bar)
        bars[i] = bar
    end
    local time = 0
    layer:scheduleUpdateWithPriorityLua(function(dt)
        time = time + dt
        for i, bar in ipairs(bars) do
            bar:setPositionY(height / 4 + math.sin(time * 2 + i) * height / 6)
        end
    end, 0)
    display.backSquare(layer, back)
    return layer
end

return screen

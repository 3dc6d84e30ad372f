-- A map larger than the window under the zoom controller: one finger drags it (a quick release flings it on), two
-- fingers pinch it between half and full size, a double tap zooms in or out on the tapped point. The map is a
-- 2048 x 1536 field of coloured tiles with their grid coordinates. Opens through the iris. A tap on the white square in
-- the top-left corner goes back to the menu.
local display = require("qv.display")

local TILE = 128
local COLUMNS, ROWS = 16, 12
local MASK = "res/pictures/iris-mask.png"

local screen = {title = "Map: pan, pinch and double-tap zoom", colour = {70, 150, 110}}

function screen.transition(scene)
    return CCTransitionScaleInOut:create(3, 0.05, MASK, scene, SCENE_OUT)
end

local function tileColour(column, row)
    local shade = ((column + row) % 2 == 0) and 30 or 0
    return {40 + column * 10 + shade, 90 + row * 8 + shade, 140 - column * 4 + shade}
end

local function buildMap()
    local map = CCNode:create()
    map:setContentSize(CCSizeMake(COLUMNS * TILE, ROWS * TILE))
    map:setAnchorPoint(ccp(0, 0))
    for column = 0, COLUMNS - 1 do
        for row = 0, ROWS - 1 do
            local tile = display.colorLayer(tileColour(column, row), TILE - 2, TILE - 2)
            tile:setPosition(column * TILE + 1, row * TILE + 1)
            map:addChild(tile)
            local label = CCLabelTTF:create(string.format("%d,%d", column, row), "", 22)
            label:setPosition(column * TILE + TILE / 2, row * TILE + TILE / 2)
            map:addChild(label, 1)
        end
    end
    return map
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({10, 14, 20}, width, height)
    local map = buildMap()
    map:setPosition(-(COLUMNS * TILE - width) / 2, -(ROWS * TILE - height) / 2)
    layer:addChild(map)

    local zoom = QVZoomController:controllerWithNode(map)
    zoom.zoomOutLimit = math.max(0.5, zoom:getOptimalZoomOutLimit())
    layer:addChild(zoom, 1)
    zoom:enableWithTouchPriority(1, false)

    local hint = CCLabelTTF:create("drag, pinch or double-tap", "", 24)
    hint:setPosition(width / 2, 24)
    layer:addChild(hint, 2)

    -- The back square's tap handler is a targeted delegate, ahead of the controller's standard one.
    display.backSquare(layer, function()
        zoom:disable()
        back()
    end)
    return layer
end

return screen

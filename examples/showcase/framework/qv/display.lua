-- Window size, colour layers and scene changes.
local display = {}

function display.size()
    local size = CCDirector:sharedDirector():getWinSize()
    return size.width, size.height
end

function display.colorLayer(colour, width, height)
    return CCLayerColor:create(ccc4(colour[1], colour[2], colour[3], colour[4] or 255), width, height)
end

-- A scene holding layer, made the running scene (the first one runs, later ones replace it, through the transition
-- that transition(scene) makes when it is given).
function display.show(layer, transition)
    local scene = CCScene:create()
    scene:addChild(layer)
    local director = CCDirector:sharedDirector()
    if director:getRunningScene() then
        director:replaceScene(transition and transition(scene) or scene)
    else
        director:runWithScene(scene)
    end
    return scene
end

-- Calls onTap(x, y) for a touch that begins and ends inside one of the rectangles {x, y, w, h} given by hitTest(x, y),
-- which returns the key of the rectangle hit, or nil.
function display.onTap(layer, hitTest, onTap)
    local pressed
    layer:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            pressed = hitTest(x, y)
            return pressed ~= nil
        elseif event == "ended" then
            local key = hitTest(x, y)
            if key ~= nil and key == pressed then onTap(key) end
        end
        pressed = event == "moved" and pressed or nil
        return true
    end)
    layer:setTouchEnabled(true)
end

-- The white square in a screen's top-left corner that goes back to the menu: a tap on it (or near it) calls back().
-- A screen with taps of its own passes hitTest(x, y) and onTap(key) for the rest of the layer, as for display.onTap.
function display.backSquare(layer, back, hitTest, onTap)
    local size = 48
    local _, height = display.size()
    local square = display.colorLayer({255, 255, 255, 220}, size, size)
    square:setPosition(8, height - size - 8)
    layer:addChild(square, 4)
    display.onTap(layer, function(x, y)
        if x <= size + 16 and y >= height - size - 16 then return "back" end
        if hitTest then return hitTest(x, y) end
    end, function(key)
        if key == "back" then return back() end
        onTap(key)
    end)
end

return display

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

local BACK_SIZE = 48

-- True on the back square in a screen's top-left corner or near it, for screens that read their own touches.
function display.isOnBackSquare(x, y)
    local _, height = display.size()
    return x <= BACK_SIZE + 16 and y >= height - BACK_SIZE - 16
end

-- Draws the back square over the layer's other children, for a screen that reads its own touches.
function display.drawBackSquare(layer)
    local _, height = display.size()
    local square = display.colorLayer({255, 255, 255, 220}, BACK_SIZE, BACK_SIZE)
    square:setPosition(8, height - BACK_SIZE - 8)
    layer:addChild(square, 4)
end

-- The white square in a screen's top-left corner that goes back to the menu: a tap on it (or near it) calls back().
-- A screen with taps of its own passes hitTest(x, y) and onTap(key) for the rest of the layer, as for display.onTap.
function display.backSquare(layer, back, hitTest, onTap)
    display.drawBackSquare(layer)
    display.onTap(layer, function(x, y)
        if display.isOnBackSquare(x, y) then return "back" end
        if hitTest then return hitTest(x, y) end
    end, function(key)
        if key == "back" then return back() end
        onTap(key)
    end)
end

-- The same square as a widget, for a screen whose touches a widget window takes: a click calls back().
function display.backWidget(window, back)
    local _, height = display.size()
    local square = QVColorView:create(ccc4(255, 255, 255, 220))
    square:setContentSize(CCSize(BACK_SIZE, BACK_SIZE))
    square:setPosition(ccp(8 + BACK_SIZE / 2, height - 8 - BACK_SIZE / 2))
    square:setTouchEnabled(true)
    square:setOnClickScriptHandler(function() back() end)
    window:addChild(square)
end

return display

-- Actions: squares moving back and forth under five easings, a radial and a bar progress timer filling up, a picture
-- whose tiles turn off and back on, and a spinning square seen through the orbit camera. A tap on the white square in
-- the top-left corner goes back to the menu.
local display = require("qv.display")

local TILE = "res/pictures/tile.png"
local EASES = {
    function(a) return CCEaseSineInOut:create(a) end,
    function(a) return CCEaseBackInOut:create(a) end,
    function(a) return CCEaseBounceOut:create(a) end,
    function(a) return CCEaseElasticOut:create(a) end,
    function(a) return CCEaseExponentialInOut:create(a) end,
}

local screen = {title = "Actions", colour = {90, 170, 200}}

local function array(...)
    local list = CCArray:create()
    for _, item in ipairs({...}) do list:addObject(item) end
    return list
end

-- A square that travels `distance` to the right and back for ever under an easing.
local function swingingSquare(ease, colour, distance)
    local square = display.colorLayer(colour, 32, 32)
    square:runAction(CCRepeatForever:create(CCSequence:create(array(
        ease(CCMoveBy:create(1.2, ccp(distance, 0))),
        CCDelayTime:create(0.2),
        ease(CCMoveBy:create(1.2, ccp(-distance, 0))),
        CCDelayTime:create(0.2)))))
    return square
end

-- A timer over the tile picture that fills up, waits and starts again.
local function progressTimer(kind)
    local timer = CCProgressTimer:create(CCSprite:create(TILE))
    if not timer then return nil end
    timer:setType(kind)
    if kind == kCCProgressTimerTypeBar then
        timer:setMidpoint(ccp(0, 0.5))
        timer:setBarChangeRate(ccp(1, 0))
    end
    timer:setScale(2)
    timer:runAction(CCRepeatForever:create(CCSequence:createWithTwoActions(CCProgressFromTo:create(2, 0, 100),
                                                                            CCDelayTime:create(0.5))))
    return timer
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)

    for i, ease in ipairs(EASES) do
        local square = swingingSquare(ease, {90 + 30 * i, 170, 230 - 30 * i}, width * 0.45)
        square:setPosition(width * 0.05, height * (0.88 - 0.08 * i))
        layer:addChild(square)
    end

    for i, kind in ipairs({kCCProgressTimerTypeRadial, kCCProgressTimerTypeBar}) do
        local timer = progressTimer(kind)
        if timer then
            timer:setPosition(width * (0.62 + 0.18 * (i - 1)), height * 0.72)
            layer:addChild(timer)
        end
    end

    -- The tiles of a picture turn off in a random order, then come back on.
    local tiles = CCNode:create()
    local picture = CCSprite:create(TILE)
    if picture then
        picture:setScale(3)
        picture:setPosition(width * 0.3, height * 0.22)
        tiles:addChild(picture)
    end
    layer:addChild(tiles)
    local turnOff = CCTurnOffTiles:create(1.5, ccg(12, 8))
    tiles:runAction(CCRepeatForever:create(CCSequence:create(array(
        turnOff, CCDelayTime:create(0.3), turnOff:reverse(), CCStopGrid:create(), CCDelayTime:create(1)))))

    -- A square flipping about its vertical axis through its own camera.
    local flipper = display.colorLayer({240, 180, 60}, 96, 96)
    flipper:ignoreAnchorPointForPosition(false)
    flipper:setAnchorPoint(ccp(0.5, 0.5))
    flipper:setPosition(width * 0.75, height * 0.25)
    flipper:runAction(CCRepeatForever:create(CCOrbitCamera:create(2, 1, 0, 0, 360, 0, 0)))
    layer:addChild(flipper)

    display.backSquare(layer, back)
    return layer
end

return screen

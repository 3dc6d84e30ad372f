-- A sprite on every motion path: orbit, ellipse, slanted ellipse passing in front of and behind a post, sine waves,
-- spirals, a polyline, free falls, two kinds of shake and a picture sucked into a point. Each path repeats for ever.
-- Opens by sliding in from the bottom. A tap on the white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local TILE = "res/pictures/tile.png"

local screen = {title = "Motion paths", colour = {170, 90, 200}}

function screen.transition(scene)
    return CCTransitionSlideInB_Ex:create(0.6, scene)
end

local function array(...)
    local list = CCArray:create()
    for _, item in ipairs({...}) do list:addObject(item) end
    return list
end

local function points(...)
    local list = CCPointArray:create(0)
    for _, p in ipairs({...}) do list:addControlPoint(p) end
    return list
end

-- Runs the sequence of actions on the node for ever, first putting it back at `home`.
local function loop(node, home, ...)
    node:setPosition(home)
    local steps = {CCPlace:create(home), ...}
    node:runAction(CCRepeatForever:create(CCSequence:create(array(unpack(steps)))))
end

local function dot(colour, size)
    return display.colorLayer(colour, size or 24, size or 24)
end

local function caption(layer, text, x, y)
    local label = CCLabelTTF:create(text, "", 18)
    label:setPosition(x, y)
    layer:addChild(label, 5)
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({22, 20, 34}, width, height)
    local column = width / 4

    -- Top row: orbit, ellipse, slanted ellipse with a post in the middle.
    local orbit = dot({255, 200, 80})
    layer:addChild(orbit, 1)
    loop(orbit, ccp(column * 0.5 + 70, height - 150), CCCircleMove:create(3, ccp(column * 0.5, height - 150), 0, 360))
    caption(layer, "orbit", column * 0.5, height - 250)

    local oval = dot({120, 220, 255})
    layer:addChild(oval, 1)
    loop(oval, ccp(0, 0), CCOvalBy:actionWithDuration(2.5, ccp(column * 1.5, height - 150), 90, 45, 0, 0))
    caption(layer, "ellipse", column * 1.5, height - 250)

    local post = display.colorLayer({200, 200, 200}, 12, 90)
    post:setPosition(column * 2.5 - 6, height - 195)
    layer:addChild(post, 2)
    local config = OvalConfig:new_local()
    config.centerPosition = ccp(column * 2.5 - 12, height - 162)
    config.a = 100
    config.b = 30
    config.moveInAnticlockwise = true
    config.zorderFront = 3
    config.zorderBack = 1
    local slanted = dot({255, 120, 160})
    layer:addChild(slanted, 3)
    loop(slanted, ccp(0, 0), CCOvalBy3D:create(3, config))
    caption(layer, "slanted ellipse", column * 2.5, height - 250)

    local spiral = dot({160, 255, 140})
    layer:addChild(spiral, 1)
    loop(spiral, ccp(column * 3.5, height - 150), CCSpiralBy:create(2.5, ccp(90, 0), false, 2),
         CCSpiralTo:create(2.5, ccp(column * 3.5, height - 150), true, 1))
    caption(layer, "spirals", column * 3.5, height - 250)

    -- Middle row: sine waves, a polyline, free falls.
    local wave = dot({255, 255, 120}, 18)
    layer:addChild(wave, 1)
    loop(wave, ccp(30, height / 2 - 20), CCSinBy:create(3, ccp(column * 1.6, 0), 30, 3), CCDelayTime:create(0.3))
    caption(layer, "sine wave", column * 0.9, height / 2 - 80)

    local walker = dot({255, 160, 60}, 18)
    layer:addChild(walker, 1)
    loop(walker, ccp(column * 2, height / 2 - 60), CCPathTo:create(3, points(
        ccp(column * 2 + 80, height / 2 + 20), ccp(column * 2 + 160, height / 2 - 60),
        ccp(column * 2 + 240, height / 2 + 20))), CCDelayTime:create(0.3))
    caption(layer, "polyline", column * 2.5, height / 2 - 80)

    local faller = dot({120, 180, 255}, 20)
    layer:addChild(faller, 1)
    loop(faller, ccp(column * 3.4, height / 2 + 40), CCFreeFallBy:create(ccp(0, -200)), CCDelayTime:create(0.6))
    local faller2 = dot({200, 140, 255}, 20)
    layer:addChild(faller2, 1)
    loop(faller2, ccp(column * 3.7, height / 2 + 40), CCFreeFallTo:createWithSpeed(ccp(column * 3.7, height / 2 - 160), 60),
         CCDelayTime:create(0.6))
    caption(layer, "free falls", column * 3.55, height / 2 - 180)

    -- Bottom row: the two shakes and the suck.
    local shake = dot({255, 90, 90}, 40)
    layer:addChild(shake, 1)
    loop(shake, ccp(column * 0.5, 120), CCShake:createWithStrength(1, 12, 6), CCDelayTime:create(0.5))
    caption(layer, "shake", column * 0.5 + 20, 80)

    local shakeEx = dot({90, 255, 200}, 40)
    layer:addChild(shakeEx, 1)
    loop(shakeEx, ccp(column * 1.5, 120), CCShakeEx:create(1.5, ccp(10, 10), true, 12), CCDelayTime:create(0.5))
    caption(layer, "fading shake", column * 1.5 + 20, 80)

    local picture = CCSprite:create(TILE)
    if picture then
        picture:setScale(2)
        local holder = CCNode:create()
        holder:addChild(picture)
        picture:setPosition(column * 3, 140)
        layer:addChild(holder, 1)
        holder:runAction(CCRepeatForever:create(CCSequence:create(array(
            CCSuck:create(ccg(12, 12), 1.5, ccp(column * 3, 140)), CCDelayTime:create(0.5), CCStopGrid:create(),
            CCDelayTime:create(0.5)))))
        caption(layer, "suck", column * 3, 60)
    end

    display.backSquare(layer, back)
    return layer
end

return screen

-- The effects collection: a light (follow it with a finger on the left half) throwing soft shadows from two
-- polygons, with a fading trail behind it; a picture that cracks where it is touched and falls apart; lightning from
-- the top-right corner to wherever the right half is tapped; a laser and a strip of hills along the bottom. The white
-- square in the top-left corner goes back to the menu.
local display = require("qv.display")


local screen = {title = "Effects collection", colour = {120, 200, 230}}

-- Effects are made with new and init; the parent owns what it is given.
local function make(class, ...)
    local object = class:new()
    if not object:init(...) then
        object:release()
        print("effects screen: cannot make " .. tolua.type(object))
        return nil
    end
    object:autorelease()
    return object
end

local function polygon(points)
    local p = ens.Cpolygon:new_local()
    for _, xy in ipairs(points) do p:addPoint(ccp(xy[1], xy[2])) end
    return p
end

local function regular(r, n, turn)
    local points = {}
    for k = 0, n - 1 do
        local a = math.rad(turn + k * 360 / n)
        points[#points + 1] = {r * math.cos(a), r * math.sin(a)}
    end
    return points
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({70, 74, 88}, width, height)

    local terrain = make(ens.CtinyWingsTerrainSprite, width, 90, 5)
    if terrain then
        terrain:setAnchorPoint(ccp(0, 0))
        layer:addChild(terrain)
    end

    local root = make(ens.C2DSoftShadowRoot)
    local light = make(ens.ClightNode, 24)
    local trail = make(ens.CtailSprite, "res/plg/en/i/normalMapped.png")
    if root and light then
        light:setPosition(ccp(width * 0.2, height * 0.55))
        root:setLight(light)
        root:setShadowDarkness(0.7)
        root:setIsDrawDebug(true)
        for _, shape in ipairs({ {regular(40, 4, 45), 0.36, 0.7}, {regular(30, 5, 90), 0.3, 0.35} }) do
            local obj = make(ens.C2DSoftShadowObj, polygon(shape[1]))
            if obj then
                obj:setPosition(ccp(width * shape[2], height * shape[3]))
                root:addObj(obj)
            end
        end
        layer:addChild(root)
    end
    if trail then
        trail:setPosition(ccp(width * 0.2, height * 0.55))
        layer:addChild(trail)
    end

    local glass = make(ens.CbreakSprite, "res/pictures/stained-glass.png")
    if glass then
        glass:setPosition(ccp(width * 0.62, height * 0.62))
        layer:addChild(glass)
    end

    local laser = make(ens.Claser)
    if laser then
        layer:addChild(laser)
        laser:setStart(ccp(width * 0.55, 120))
        laser:setEnd(ccp(width - 40, 160))
    end

    local bolts = CCNode:create()
    layer:addChild(bolts)
    local function strike(x, y)
        bolts:removeAllChildrenWithCleanup(true)
        local bolt = make(ens.ClightningBoltNode, ccp(width - 40, height - 40), ccp(x, y))
        if not bolt then return end
        bolts:addChild(bolt)
        bolt:runAction(ens.lightningBolt.CflashAction:create(1.2, 0.3))
    end

    local function crack(x, y)
        glass:reSet()
        glass:doCrack(ccp(x, y))
        glass:generateDelayTimes(0.2, 1.8)
        glass:runAction(CCSequence:createWithTwoActions(ens.breakEffect.CfallOffAction:create(3.5, -900),
            CCCallFunc:create(function() glass:reSet() end)))
    end

    local function moveLight(x, y)
        if light then light:setPosition(ccp(x, y)) end
        if trail then trail:setPosition(ccp(x, y)) end
    end

    local dragging = false
    layer:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            if display.isOnBackSquare(x, y) then
                back()
                return true
            end
            if glass and glass:boundingBox():containsPoint(ccp(x, y)) then
                crack(x, y)
            elseif x > width / 2 then
                strike(x, y)
            else
                dragging = true
                moveLight(x, y)
            end
            return true
        elseif event == "moved" and dragging then
            moveLight(x, y)
        elseif event == "ended" or event == "cancelled" then
            dragging = false
        end
        return true
    end)
    layer:setTouchEnabled(true)

    display.drawBackSquare(layer)
    return layer
end

return screen

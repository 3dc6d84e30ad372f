-- Crates, balls and gems from the shape file fall into a box. Each body that hits the box walls flashes and clicks
-- (a per-pair contact handler); when the box is full the oldest body goes. A tap on the white square in the top-left
-- corner goes back to the menu.
local display = require("qv.display")

local SHAPES = "res/physics/shapes.plist"
local TAP = "res/snd/showcase_tap.wav"
local MAX_BODIES = 36
local SPAWN_EVERY = 0.35
local KINDS = {
    {shape = "crate", name = "Crate", colour = {240, 180, 60}},
    {shape = "ball", name = "Ball", colour = {90, 190, 120}},
    {shape = "gem", name = "Gem", colour = {170, 100, 220}},
}

local screen = {title = "Falling shapes", colour = {70, 140, 230}}

local function colour4f(c, alpha)
    return ccc4f(c[1] / 255, c[2] / 255, c[3] / 255, alpha or 1)
end

-- The display node of a body, drawn in points around the body origin as the shape file gives it: a square layer
-- pinned at its centre, a dot, or a hexagon of segments around a dot.
local function outline(kind)
    if kind.shape == "crate" then
        local c = kind.colour
        local square = display.colorLayer({c[1], c[2], c[3], 255}, 48, 48)
        square:ignoreAnchorPointForPosition(false)
        return square
    end
    local node = CCDrawNode:create()
    local fill = colour4f(kind.colour)
    if kind.shape == "ball" then
        node:drawDot(CCPoint(0, 0), 20, fill)
        return node
    end
    node:drawDot(CCPoint(0, 0), 21, fill)
    local corner = function(i) return CCPoint(26 * math.cos(math.pi * i / 3), 26 * math.sin(math.pi * i / 3)) end
    for i = 0, 5 do node:drawSegment(corner(i), corner(i + 1), 2, fill) end
    return node
end

function screen.create(back)
    local width, height = display.size()
    local engine = GB2Engine:sharedInstance()
    local ratio = engine:getPtmRatio()
    engine:setHandleMode(GB2HandleMode_Default)
    GB2ShapeCache:sharedGB2ShapeCache():addShapesWithFile(SHAPES)

    local layer = display.colorLayer({24, 28, 40}, width, height)
    -- The box: a floor and two walls, as edges of one static body, drawn as a frame.
    local left, right, floor = width * 0.15 / ratio, width * 0.85 / ratio, height * 0.08 / ratio
    local top = height * 0.8 / ratio
    local box = GB2Node:createWithStaticBody(nil, CCDrawNode:create())
    box:setName("Box")
    box:addEdgeFrom(b2Vec2(left, floor), b2Vec2(right, floor))
    box:addEdgeFrom(b2Vec2(left, floor), b2Vec2(left, top))
    box:addEdgeFrom(b2Vec2(right, floor), b2Vec2(right, top))
    local frame = tolua.cast(box:getCCNode(), "CCDrawNode")
    local white = colour4f({255, 255, 255}, 0.9)
    frame:drawSegment(CCPoint(left * ratio, floor * ratio), CCPoint(right * ratio, floor * ratio), 3, white)
    frame:drawSegment(CCPoint(left * ratio, floor * ratio), CCPoint(left * ratio, top * ratio), 3, white)
    frame:drawSegment(CCPoint(right * ratio, floor * ratio), CCPoint(right * ratio, top * ratio), 3, white)
    box:setParent(layer)

    local audio = SimpleAudioEngine:sharedEngine()
    local flashes = {}
    local lastClick = -1
    local time = 0
    for _, kind in ipairs(KINDS) do
        local probe = GB2Node:create()
        probe:setName(kind.name)
        probe:registerScriptHandlerContact(GB2Event_ContactBegin, "Box", function(body)
            body:setScale(1.25)
            flashes[body] = 0.15
            if time - lastClick > 0.08 then
                audio:playEffect(TAP)
                lastClick = time
            end
        end)
    end

    local bodies = {}
    local spawnIn = 0
    layer:scheduleUpdateWithPriorityLua(function(dt)
        time = time + dt
        for body, remaining in pairs(flashes) do
            remaining = remaining - dt
            flashes[body] = remaining > 0 and remaining or nil
            if remaining <= 0 then body:setScale(1) end
        end
        spawnIn = spawnIn - dt
        if spawnIn > 0 then return end
        spawnIn = SPAWN_EVERY
        if #bodies >= MAX_BODIES then
            local oldest = table.remove(bodies, 1)
            flashes[oldest] = nil
            oldest:deleteNow()
        end
        local kind = KINDS[math.random(#KINDS)]
        local body = GB2Node:createWithDynamicBody(kind.shape, outline(kind))
        body:setName(kind.name)
        body:setPhysicsPosition(b2Vec2(randomValueBetween(left + 1, right - 1), top + 2))
        body:setAngle(randomValueBetween(0, math.pi))
        body:setParent(layer)
        bodies[#bodies + 1] = body
    end, 0)

    layer:registerScriptHandler(function(event)
        if event ~= "exit" then return end
        for _, kind in ipairs(KINDS) do
            local probe = GB2Node:create()
            probe:setName(kind.name)
            probe:unregisterScriptHandlerContact(GB2Event_ContactBegin, "Box")
        end
        engine:deleteAllObjects()
    end)
    display.backSquare(layer, back)
    return layer
end

return screen

-- Crates, balls and gems from the shape file fall into a box. Each body that hits the box walls flashes and clicks
-- (a per-pair contact handler); when the box is full the oldest body goes. Tiled hexagons fall too: a swipe through
-- one cuts it in two. A double tap sets off an explosion there, the joystick in the bottom-left corner steers the
-- red ball, and the square in the top-right corner shows or hides the debug drawing of the world. A tap on the
-- white square in the top-left corner goes back to the menu.
local display = require("qv.display")
local slicer = require("qv.slicer")

local SHAPES = "res/physics/shapes.plist"
local TAP = "res/snd/showcase_tap.wav"
local BACK_SIZE = 48
local MAX_BODIES = 36
local SPAWN_EVERY = 0.35
local TILE = "res/pictures/tile.png"
local HEXAGON = "-0.9,0|-0.45,-0.78|0.45,-0.78|0.9,0|0.45,0.78|-0.45,0.78" -- metres around the body origin
local PIECE_EVERY = 2.5
local MAX_PIECES = 16
local SWIPE = 40 -- points a finger travels for a swipe rather than a tap
local DOUBLE_TAP = 0.35 -- seconds between the taps of a double tap
local BLAST_RADIUS, BLAST_POWER = 4, 12
local STEER_FORCE = 40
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

-- The tiled pieces follow their bodies (they are not physics nodes).
local function followBodies(pieces, ratio)
    for _, piece in ipairs(pieces) do
        local body = piece:getBody()
        if body then
            local p = body:GetPosition()
            CCNode.setPosition(piece, ccp(p.x * ratio, p.y * ratio))
            piece:setRotation(-body:GetAngle() * 180 / math.pi)
        end
    end
end

local function removePiece(world, piece)
    if piece:getBody() then world:DestroyBody(piece:getBody()) end
    piece:removeFromParentAndCleanup(true)
end

-- A joystick skinned with the panel picture, in the bottom-left corner.
local function joystick(layer)
    local base = SneakyJoystickSkinnedBase:create()
    local background = CCSprite:create("res/pictures/control-panel.png")
    background:setScale(3.2)
    base:setBackgroundSprite(background)
    base:setThumbSprite(CCSprite:create("res/pictures/slider-thumb.png"))
    local stick = SneakyJoystick:createWithRect(CCRectMake(0, 0, 96, 96))
    base:setJoystick(stick)
    base:setPosition(ccp(56, 56))
    layer:addChild(base, 3)
    return stick
end

function screen.create(back)
    local width, height = display.size()
    local engine = GB2Engine:sharedInstance()
    local ratio = engine:getPtmRatio()
    engine:setHandleMode(GB2HandleMode_Default)
    GB2ShapeCache:sharedGB2ShapeCache():addShapesWithFile(SHAPES)

    local layer = display.colorLayer({24, 28, 40}, width, height)
    local backButton = display.colorLayer({255, 255, 255, 220}, BACK_SIZE, BACK_SIZE)
    backButton:setPosition(8, height - BACK_SIZE - 8)
    layer:addChild(backButton, 1)
    local debugButton = display.colorLayer({120, 220, 255, 220}, BACK_SIZE, BACK_SIZE)
    debugButton:setPosition(width - BACK_SIZE - 8, height - BACK_SIZE - 8)
    layer:addChild(debugButton, 1)
    local debugLayer = GB2DebugDrawLayer:create()
    debugLayer:setVisible(false)
    layer:addChild(debugLayer, 2)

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

    local rover = GB2Node:createWithDynamicBody("ball", CCDrawNode:create())
    rover:setName("Rover")
    tolua.cast(rover:getCCNode(), "CCDrawNode"):drawDot(CCPoint(0, 0), 20, colour4f({230, 70, 60}))
    rover:setPhysicsPosition(b2Vec2((left + right) / 2, floor + 1))
    rover:setParent(layer)
    local stick = joystick(layer)

    local world = engine:getWorld()
    local tile = CCTextureCache:sharedTextureCache():addImage(TILE)
    local pieces = {}
    local pieceIn = 0
    local function dropPiece()
        local body = GB2SpritePRKit:createBody(world, b2Vec2(randomValueBetween(left + 1.5, right - 1.5), top + 2),
                                               randomValueBetween(0, math.pi), HEXAGON, 6, 1, 0.4, 0.1)
        local piece = body and GB2SpritePRKit:create(tile, body, true, ratio)
        if not piece then return end
        piece:activateCollisions(1)
        layer:addChild(piece)
        pieces[#pieces + 1] = piece
        while #pieces > MAX_PIECES do removePiece(world, table.remove(pieces, 1)) end
    end

    local bodies = {}
    local spawnIn = 0
    layer:scheduleUpdateWithPriorityLua(function(dt)
        time = time + dt
        local v = stick:getVelocity()
        rover:applyForce(b2Vec2(v.x * STEER_FORCE, v.y * STEER_FORCE), rover:worldCenter())
        followBodies(pieces, ratio)
        pieceIn = pieceIn - dt
        if pieceIn <= 0 then
            pieceIn = PIECE_EVERY
            dropPiece()
        end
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
        for _, piece in ipairs(pieces) do removePiece(world, piece) end
        pieces = {}
        engine:deleteAllObjects()
    end)

    -- Corner squares take taps; elsewhere a long stroke slices and two quick taps blow things up.
    local function corner(x, y)
        if y < height - BACK_SIZE - 16 then return nil end
        if x <= BACK_SIZE + 16 then return "back" end
        if x >= width - BACK_SIZE - 16 then return "debug" end
    end
    local start, lastTap = nil, {time = -1}
    layer:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            start = {x = x, y = y, corner = corner(x, y)}
            return true
        end
        if event ~= "ended" or not start then return true end
        local from = start
        start = nil
        if from.corner then
            if corner(x, y) ~= from.corner then return true end
            if from.corner == "back" then back() else debugLayer:setVisible(not debugLayer:isVisible()) end
        elseif math.abs(x - from.x) + math.abs(y - from.y) > SWIPE then
            slicer.swipe(world, b2Vec2(from.x / ratio, from.y / ratio), b2Vec2(x / ratio, y / ratio))
            pieces = slicer.cutAll(world, pieces, ratio)
        elseif time - lastTap.time < DOUBLE_TAP then
            GB2Util:explose(world, b2Vec2(x / ratio, y / ratio), BLAST_RADIUS, BLAST_POWER)
            lastTap.time = -1
        else
            lastTap.time = time
        end
        return true
    end)
    layer:setTouchEnabled(true)
    return layer
end

return screen

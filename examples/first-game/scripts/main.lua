-- Box Tap: a title screen with a Play button and the high score; in the game, boxes fall and a tap on a box removes
-- it for a point; after ROUND seconds the score is kept as the high score if it beats it, and the title comes back.
local ROUND = 6              -- seconds a round lasts
local SPAWN_EVERY = 0.75     -- seconds between two boxes
local COLUMNS = {160, 480, 800}
local BOX = 60               -- points
local SLACK = 24             -- points around a box that still count as a tap on it
local FADE = 0.5             -- seconds of the transition between the screens

local director = CCDirector:sharedDirector()
local store = CCUserDefault:sharedUserDefault()
local size = director:getWinSize()

local showTitle, showGame

-- A scene with one full-window layer of that colour, shown at once the first time and through a fade afterwards.
local function newScreen(r, g, b)
    local scene = CCScene:create()
    local layer = CCLayerColor:create(ccc4(r, g, b, 255))
    scene:addChild(layer)
    if director:getRunningScene() then
        director:replaceScene(CCTransitionFade:create(FADE, scene))
    else
        director:runWithScene(scene)
    end
    return layer
end

local function label(layer, text, fontSize, x, y)
    local l = CCLabelTTF:create(text, "", fontSize)
    l:setPosition(x, y)
    layer:addChild(l)
    return l
end

-- Calls onTap(x, y) for every touch that begins on the layer.
local function onTouch(layer, onTap)
    layer:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then onTap(x, y) end
        return true
    end)
    layer:setTouchEnabled(true)
end

function showTitle()
    local best = store:getIntegerForKey("highScore", 0)
    print("first-game: title, high score " .. best)
    local layer = newScreen(30, 40, 70)
    label(layer, "Box Tap", 64, size.width / 2, size.height * 0.7)
    label(layer, "High score: " .. best, 28, size.width / 2, size.height * 0.55)
    local button = CCLayerColor:create(ccc4(240, 180, 60, 255), 240, 80)
    button:setPosition(size.width / 2 - 120, size.height * 0.3 - 40)
    layer:addChild(button)
    label(layer, "Play", 36, size.width / 2, size.height * 0.3)
    onTouch(layer, function(x, y)
        if math.abs(x - size.width / 2) <= 120 and math.abs(y - size.height * 0.3) <= 40 then showGame() end
    end)
end

function showGame()
    print("first-game: playing")
    local layer = newScreen(20, 20, 30)
    local engine = GB2Engine:sharedInstance()
    engine:setHandleMode(GB2HandleMode_Default)
    engine:getWorld():SetGravity(b2Vec2(0, -30))
    local ratio = engine:getPtmRatio()

    layer:addChild(CCLayerColor:create(ccc4(120, 90, 60, 255), size.width, 40))
    local ground = GB2Node:createWithStaticBody(nil, nil)
    ground:addBoxFrom(b2Vec2(size.width / 2 / ratio, 20 / ratio), b2Vec2(size.width / ratio, 40 / ratio))

    local score, clock, nextBox, spawned = 0, 0, 0, 0
    local boxes = {}
    local scoreLabel = label(layer, "Score: 0", 28, size.width / 2, size.height - 30)

    local function spawn()
        spawned = spawned + 1
        local square = CCLayerColor:create(ccc4(90, 190, 120, 255), BOX, BOX)
        square:ignoreAnchorPointForPosition(false)
        local box = GB2Node:createWithDynamicBody(nil, square)
        local half = BOX / 2 / ratio
        box:addBoxFrom(b2Vec2(0, 0), b2Vec2(half, half), 1) -- a density, or the box has no mass and never falls
        box:setPhysicsPosition(b2Vec2(COLUMNS[(spawned - 1) % #COLUMNS + 1] / ratio, (size.height + BOX) / ratio))
        box:setParent(layer)
        boxes[#boxes + 1] = box
    end

    onTouch(layer, function(x, y)
        for i, box in ipairs(boxes) do
            local p = box:ccPosition()
            if math.abs(x - p.x) <= BOX / 2 + SLACK and math.abs(y - p.y) <= BOX / 2 + SLACK then
                table.remove(boxes, i)
                box:deleteNow()
                score = score + 1
                scoreLabel:setString("Score: " .. score)
                print("first-game: score " .. score)
                return
            end
        end
    end)

    layer:scheduleUpdateWithPriorityLua(function(dt)
        clock = clock + dt
        if clock >= nextBox then
            nextBox = nextBox + SPAWN_EVERY
            spawn()
        end
        if clock < ROUND then return end
        layer:unscheduleUpdate()
        layer:setTouchEnabled(false)
        engine:deleteAllObjects()
        print("first-game: game over with " .. score)
        if score > store:getIntegerForKey("highScore", 0) then store:setIntegerForKey("highScore", score) end
        showTitle()
    end, 0)
end

showTitle()

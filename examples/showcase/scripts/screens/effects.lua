-- Effect nodes and interactive layers. A tutorial overlay darkens the screen at first, its pointer pulsing beside
-- the "Shatter" button, and lets only a tap on that button through; the button then breaks the picture on the left
-- into flying, splitting pieces. A tap on the picture itself cracks it like glass around the tapped point (a second
-- tap mends it). A finger dragged anywhere else draws a blade trail. On the right a radio menu picks a level, each
-- choice adding to a rolling counter, and a switch menu runs along the bottom with an outlined caption. The white
-- square in the top-left corner goes back to the menu.
local display = require("qv.display")

local PICTURE = "res/pictures/tile.png"
local PICTURE_SCALE = 3
local DIGIT_W, DIGIT_H = 24, 36

local screen = {title = "Effect nodes and overlays", colour = {200, 90, 140}}

local function label(text, size)
    return CCLabelTTF:create(text, "", size)
end

-- A strip of the digits 0 to 9 stacked from the top, drawn once into the writable folder for the rolling counter.
local function digitStrip()
    local name = "showcase-digit-strip.png"
    local strip = CCRenderTexture:create(DIGIT_W, DIGIT_H * 10)
    strip:begin()
    for d = 0, 9 do
        local digit = label(tostring(d), 30)
        digit:setPosition(DIGIT_W / 2, DIGIT_H * (10 - d) - DIGIT_H / 2)
        digit:visit()
    end
    strip:endToLua()
    strip:saveToFile(name)
    return CCFileUtils:sharedFileUtils():getWritablePath() .. name
end

local function menuButton(text)
    local item = CCMenuItemImage:create("res/pictures/button-normal.png", "res/pictures/button-pressed.png")
    item:setScaleX(4)
    item:setScaleY(1.6)
    local caption = label(text, 14)
    caption:setScaleX(0.25)
    caption:setScaleY(0.625)
    caption:setColor(ccc3(30, 40, 80))
    caption:setPosition(15, 15)
    item:addChild(caption)
    return item
end

-- The parts a test looks at: the layer's current picture node, the counter, the guide and the radio menu.
screen.parts = {}

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)
    local pictureAt = ccp(width * 0.25, height * 0.55)
    local half = 32 * PICTURE_SCALE

    -- The picture and whatever currently shows in its place.
    local shown
    local function show(node)
        if shown then shown:removeFromParentAndCleanup(true) end
        shown = node
        node:setScale(PICTURE_SCALE)
        node:setPosition(pictureAt)
        layer:addChild(node)
    end
    show(CCSprite:create(PICTURE))

    -- A rolling counter over the radio menu.
    local counter = QVRollNum:createWithProperties(layer, RollNumStyleSameTime, digitStrip(), CCSize(DIGIT_W, DIGIT_H))
    counter:setPosition(ccp(width * 0.85, height * 0.85))
    counter:setZOrder(1)
    local score = 0
    local function addScore(points)
        score = score + points
        counter:setNumber(score)
    end
    addScore(100)

    local radio = QVMenuRadio:createWithArray(CCArray:create())
    radio:setPosition(0, 0)
    for i, name in ipairs({"Easy", "Normal", "Hard"}) do
        local item = menuButton(name)
        item:setPosition(width * 0.75, height * 0.68 - (i - 1) * 64)
        item:setTag(i)
        item:registerScriptTapHandler(function(it) addScore(it:getTag() * 37) end)
        radio:addChild(item)
        if i == 1 then
            radio:setSelectedItem(item)
            item:selected()
        end
    end
    layer:addChild(radio, 2)

    -- The button the tutorial points at.
    local actions = CCMenu:create()
    actions:setPosition(0, 0)
    local shatterButton = menuButton("Shatter")
    shatterButton:setPosition(pictureAt.x, pictureAt.y - half - 48)
    actions:addChild(shatterButton)
    layer:addChild(actions, 2)

    local switchItems = CCArray:create()
    for _ = 1, 4 do
        switchItems:addObject(CCMenuItemImage:create("res/pictures/check-off.png", "res/pictures/check-on.png"))
    end
    local switch = QVMenuSwitch:createWithArray(switchItems)
    switch:setPosition(0, 24)
    layer:addChild(switch, 2)
    local caption = QVStrokeLabelTTF:create("switch menu", "", 20, 2, ccc3(255, 230, 120), kCCTextAlignmentCenter,
                                            kCCVerticalTextAlignmentTop)
    caption:setPosition(width / 2, 110)
    layer:addChild(caption, 2)

    -- The window over the button (120 x 48 about its centre); the pointer pulses from the window's corner.
    local corner = ccp(shatterButton:getPositionX() - 60, shatterButton:getPositionY() - 24)
    local guide = HelpLayerRectangle:create("res/pictures/slider-thumb.png", corner,
                                            CCRect(corner.x, corner.y, 120, 48), 0)
    guide:setTouchPriority(kCCMenuHandlerPriority - 1)
    layer:addChild(guide, 5)

    shatterButton:registerScriptTapHandler(function()
        guide:setGuideVisible(false)
        local pieces = QVShatteredSprite:create(CCSprite:create(PICTURE), 6, 6, 0.6, 0.04, true)
        if pieces then
            pieces:setcc_subShatterPercent(25)
            show(pieces)
            addScore(5)
        end
    end)

    -- Taps on the picture crack it; drags elsewhere draw the blade; the back square leaves.
    local blade
    local function onPicture(x, y)
        return math.abs(x - pictureAt.x) <= half and math.abs(y - pictureAt.y) <= half
    end
    local cracked = false
    layer:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            if display.isOnBackSquare(x, y) then
                back()
                return true
            end
            if onPicture(x, y) then
                if cracked then
                    show(CCSprite:create(PICTURE))
                else
                    local glass = QVShatterSprite:createWithImageName(PICTURE)
                    -- The crack point is in the picture's own pixels.
                    glass:generateShatterPointsAt(ccp((x - pictureAt.x) / PICTURE_SCALE + 32,
                                                      (y - pictureAt.y) / PICTURE_SCALE + 32))
                    show(glass)
                end
                cracked = not cracked
                return true
            end
            if not blade then
                blade = QVBlade:create(40)
                blade:setTexture(CCTextureCache:sharedTextureCache():addImage("res/pictures/slider-fill.png"))
                blade:setWidth(7)
                layer:addChild(blade, 3)
            end
            blade:dim(false)
            blade:push(ccp(x, y))
            return true
        elseif event == "moved" then
            if blade then blade:push(ccp(x, y)) end
        elseif blade then
            blade:dim(true)
        end
        return true
    end)
    layer:setTouchEnabled(true)

    display.drawBackSquare(layer)
    screen.parts = {picture = function() return shown end, counter = counter, guide = guide, radio = radio}
    layer:registerScriptHandler(function(event)
        if event == "exit" then counter:cleanup() end
    end)
    return layer
end

return screen

-- Shader effects in three pages, changed with the bar at the bottom:
--  - "filters": every filter sprite on one picture; a tap picks one, and the slider sets its main parameter;
--  - "water": a ripple where the finger touches the picture, and a wave along the bottom that splashes on its own;
--  - "scenes": the door transition between two pages and a backdrop whose rows sway; a tap runs the next scene
--    effect (the door transition, then the stock transitions in the order of the numbered scene effects).
-- The shaders and lookup pictures come with the player (res/plg/effect). The white square in the top-left corner goes
-- back to the menu.
local display = require("qv.display")

local PICTURE = "res/pictures/effects-photo.png"

local screen = {title = "Shader effects", colour = {200, 90, 200}}

-- Each filter with the member its slider sets and the slider's range; nil for the parameterless ones.
local FILTERS = {
    {"brightness", QVSpriteBrightness, "brightness", 0, 2},
    {"contrast", QVSpriteContrast, "contrast", 0, 3},
    {"exposure", QVSpriteExposure, "exposure", -1, 3},
    {"hue", QVSpriteHue, "hue", 0, 1},
    {"saturation", QVSpriteSaturation, "saturation", 0, 2},
    {"rgb (red)", QVSpriteRGB, "red", 0, 2},
    {"vignette", QVSpriteVignette, "vignetteStart", 0, 0.7},
    {"threshold", QVSpriteThreshold, "threshold", 0, 1},
    {"nostalgia", QVSpriteNostalgia, "intensity", 0, 1},
    {"bulge", QVSpriteBulge, "bulgeScale", 0, 1},
    {"pinch", QVSpritePinch, "pinchScale", -1, 1},
    {"stretch", QVSpriteStretch},
    {"swirl", QVSpriteSwirl, "angle", -6, 6},
    {"sphere", QVSpriteSphereRefraction, "refractiveIndex", 0.2, 1},
    {"blur", QVSpriteBlur, "blur", 0, 12},
    {"emboss", QVSpriteEmboos},
    {"inkwell", QVSpriteInkwell},
    {"toaster", QVSpriteToaster},
    {"remove black", QVSpriteRemoveBK},
    {"transparent", QVSpriteTransparent},
}

local function label(text, size, x, y)
    local l = CCLabelTTF:create(text, "", size)
    l:setPosition(x, y)
    return l
end

local function setParameter(entry, sprite, value)
    if entry[3] == "blur" then
        sprite:setBlurSize(value)
    elseif entry[3] == "vignetteStart" then
        sprite:configFilter(value, value + 0.3)
    elseif entry[3] then
        sprite[entry[3]] = value
    end
end

local function filtersPage(layer, width, height)
    local columns, rows = 5, 4
    local cellW, cellH = width / columns, (height - 150) / rows
    local caption = label("tap a picture", 20, width / 2, 110)
    layer:addChild(caption)
    local sprites, selected = {}, nil
    local slider = CCControlSlider:create("res/pictures/slider-track.png", "res/pictures/slider-fill.png",
                                          "res/pictures/slider-thumb.png")
    slider:setPosition(width / 2, 80)
    layer:addChild(slider, 1)
    local function select(i)
        selected = i
        local entry = FILTERS[i]
        slider:setVisible(entry[3] ~= nil)
        if entry[3] then
            slider:setMinimumValue(entry[4])
            slider:setMaximumValue(entry[5])
            slider:setValue(entry[3] == "blur" and 4 or (sprites[i][entry[3]] or entry[4]))
        end
        caption:setString(entry[1])
    end
    slider:registerControlEventHandler(function(sender)
        local entry = selected and FILTERS[selected]
        if entry and entry[3] then
            setParameter(entry, sprites[selected], sender:getValue())
            caption:setString(string.format("%s: %.2f", entry[1], sender:getValue()))
        end
    end, kCCControlEventValueChanged)
    for i, entry in ipairs(FILTERS) do
        local sprite = entry[2]:create(PICTURE)
        if sprite then
            local column, row = (i - 1) % columns, math.floor((i - 1) / columns)
            sprite:setScale(math.min((cellW - 12) / 160, (cellH - 24) / 120))
            sprite:setPosition(cellW * (column + 0.5), height - 20 - cellH * (row + 0.5))
            if entry[3] == "blur" then sprite:setBlurSize(4) end
            layer:addChild(sprite)
            layer:addChild(label(entry[1], 12, sprite:getPositionX(), sprite:getPositionY() - cellH / 2 + 8))
            sprites[i] = sprite
        end
    end
    select(1)
    return {
        hit = function(x, y)
            local column, row = math.floor(x / cellW), math.floor((height - 20 - y) / cellH)
            local i = row * columns + column + 1
            if y >= 130 and column >= 0 and column < columns and row >= 0 and row < rows and sprites[i] then
                return "filter:" .. i
            end
        end,
        tap = function(key) select(tonumber(key:match("^filter:(%d+)$"))) end,
    }
end

local function waterPage(layer, width, height)
    local ripple = QVSpriteRipple:createWithFile(PICTURE)
    if ripple then
        ripple:setAnchorPoint(ccp(0, 0))
        ripple:setScaleX(width / 160)
        ripple:setScaleY((height - 60) / 120)
        ripple:setPosition(0, 60)
        layer:addChild(ripple)
    end
    local wave = QVWave1D:create(CCRectMake(0, 60, width, 60), 64, 0.99, 0.5)
    layer:addChild(wave, 1)
    local untilSplash = 0
    wave:scheduleUpdateWithPriorityLua(function(dt)
        untilSplash = untilSplash - dt
        if untilSplash <= 0 then
            untilSplash = 0.4
            wave:makeSplashAt(math.random() * width)
        end
    end, 0)
    layer:addChild(label("touch the picture", 20, width / 2, height - 30), 2)
    return {
        hit = function(x, y)
            if ripple and y > 60 then return string.format("at:%d,%d", x, y) end
        end,
        tap = function(key)
            local x, y = key:match("^at:(%-?%d+),(%-?%d+)$")
            ripple:addRipple(ccp(x * 160 / width, (y - 60) * 120 / (height - 60)), RIPPLE_TYPE_WATER, 1)
        end,
    }
end

local TRANSITIONS = {
    {"doors", function(s) return QVTransitionSceneDoor:create(3, s) end},
    {"turn off tiles", function(s) return CCTransitionTurnOffTiles:create(1.2, s) end},
    {"shrink and grow", function(s) return CCTransitionShrinkGrow:create(1.2, s) end},
    {"slide in from the right", function(s) return CCTransitionSlideInR:create(1.2, s) end},
    {"split into columns", function(s) return CCTransitionSplitCols:create(1.2, s) end},
    {"radial, clockwise", function(s) return CCTransitionProgressRadialCW:create(1.2, s) end},
    {"zoom and flip sideways", function(s) return CCTransitionZoomFlipX:create(1.2, s) end},
    {"move in from the top", function(s) return CCTransitionMoveInT:create(1.2, s) end},
    {"fade through white", function(s) return CCTransitionFade:create(1.2, s, ccc3(255, 255, 255)) end},
    {"cross-fade", function(s) return CCTransitionCrossFade:create(1.2, s) end},
    {"fade upwards in stripes", function(s) return CCTransitionFadeUp:create(1.2, s) end},
}

local function swayingBackdrop(width, height)
    local texture = QVTexture2DMutable:create(PICTURE, kCCTexture2DPixelFormat_RGBA8888)
    if not texture then return nil end
    -- The picture's pixels, row by row, as a row-shifting texture.
    local backdrop = QVXTexture2D:createWithData(texture:getDataRGBA(), kCCTexture2DPixelFormat_RGBA8888, 160, 120,
                                                  CCSizeMake(160, 120))
    local sprite = CCSprite:createWithTexture(backdrop)
    sprite:setScaleX(width / 160)
    sprite:setScaleY(height / 120)
    sprite:setPosition(width / 2, height / 2)
    local time = 0
    sprite:scheduleUpdateWithPriorityLua(function(dt)
        time = time + dt
        for row = 0, 119 do backdrop:setLine(row, math.floor(math.sin(time * 3 + row / 9) * 6)) end
        backdrop:apply()
    end, 0)
    return sprite
end

local scenePage

local function scenesPage(layer, width, height, back, step)
    local backdrop = swayingBackdrop(width, height)
    if backdrop then layer:addChild(backdrop) end
    local entry = TRANSITIONS[(step - 1) % #TRANSITIONS + 1]
    layer:addChild(label("tap: " .. entry[1], 24, width / 2, 100), 1)
    return {
        hit = function() return "next" end,
        tap = function()
            local scene = CCScene:create()
            scene:addChild(scenePage(back, step + 1))
            CCDirector:sharedDirector():replaceScene(entry[2](scene))
        end,
    }
end

local PAGES = {"filters", "water", "scenes"}
local build

-- The layer of one page: its content, the page bar, the back square, and the taps.
function build(back, pageIndex, step)
    local width, height = display.size()
    local layer = display.colorLayer({30, 26, 40}, width, height)
    local content
    if pageIndex == 1 then
        content = filtersPage(layer, width, height)
    elseif pageIndex == 2 then
        content = waterPage(layer, width, height)
    else
        content = scenesPage(layer, width, height, back, step or 1)
    end
    for i, name in ipairs(PAGES) do
        local bar = display.colorLayer(i == pageIndex and {200, 90, 200} or {70, 60, 90}, width / 3 - 4, 36)
        bar:setPosition((i - 1) * width / 3 + 2, 2)
        layer:addChild(bar, 3)
        layer:addChild(label(name, 18, (i - 0.5) * width / 3, 20), 4)
    end
    display.backSquare(layer, back, function(x, y)
        if y < 40 then return "page:" .. (math.floor(x / (width / 3)) + 1) end
        return content.hit(x, y)
    end, function(key)
        local chosen = tonumber(key:match("^page:(%d)$") or "")
        if not chosen then return content.tap(key) end
        if chosen ~= pageIndex then display.show(build(back, chosen)) end
    end)
    return layer
end

function scenePage(back, step) return build(back, 3, step) end

function screen.create(back)
    return build(back, 1)
end

return screen

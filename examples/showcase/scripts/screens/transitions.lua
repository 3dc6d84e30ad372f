-- Every stock transition in turn, one page each: a tap (or 2.5 seconds) moves to the next page through the next
-- transition. Each page shows labels of the three kinds (a TTF label with the transition's name, a bitmap-font page
-- title, a character-atlas counter) and a particle fountain read from res/particles/fountain.plist (its picture is
-- embedded in the file). Touches are off while a transition runs. The white square in the top-left corner goes back
-- to the menu.
local display = require("qv.display")

local DURATION = 1.2
local PAGE_TIME = 2.5
local MASK = "res/pictures/iris-mask.png"

-- Name and maker of each stock transition, in the order of the scene-effect table, then the library's own.
local TRANSITIONS = {
    {"plain", function(t, s) return CCTransitionScene:create(t, s) end},
    {"turn off tiles", function(t, s) return CCTransitionTurnOffTiles:create(t, s) end},
    {"shrink and grow", function(t, s) return CCTransitionShrinkGrow:create(t, s) end},
    {"slide in from the right", function(t, s) return CCTransitionSlideInR:create(t, s) end},
    {"slide in from the left", function(t, s) return CCTransitionSlideInL:create(t, s) end},
    {"slide in from the bottom", function(t, s) return CCTransitionSlideInB:create(t, s) end},
    {"slide in from the top", function(t, s) return CCTransitionSlideInT:create(t, s) end},
    {"split into columns", function(t, s) return CCTransitionSplitCols:create(t, s) end},
    {"split into rows", function(t, s) return CCTransitionSplitRows:create(t, s) end},
    {"radial, clockwise", function(t, s) return CCTransitionProgressRadialCW:create(t, s) end},
    {"radial, counter-clockwise", function(t, s) return CCTransitionProgressRadialCCW:create(t, s) end},
    {"rotate and zoom", function(t, s) return CCTransitionRotoZoom:create(t, s) end},
    {"jump and zoom", function(t, s) return CCTransitionJumpZoom:create(t, s) end},
    {"zoom and flip sideways", function(t, s) return CCTransitionZoomFlipX:create(t, s) end},
    {"zoom and flip upwards", function(t, s) return CCTransitionZoomFlipY:create(t, s) end},
    {"zoom and flip at an angle", function(t, s) return CCTransitionZoomFlipAngular:create(t, s) end},
    {"flip sideways", function(t, s) return CCTransitionFlipX:create(t, s) end},
    {"flip upwards", function(t, s) return CCTransitionFlipY:create(t, s) end},
    {"flip at an angle", function(t, s) return CCTransitionFlipAngular:create(t, s) end},
    {"move in from the left", function(t, s) return CCTransitionMoveInL:create(t, s) end},
    {"move in from the right", function(t, s) return CCTransitionMoveInR:create(t, s) end},
    {"move in from the top", function(t, s) return CCTransitionMoveInT:create(t, s) end},
    {"move in from the bottom", function(t, s) return CCTransitionMoveInB:create(t, s) end},
    {"fade through white", function(t, s) return CCTransitionFade:create(t, s, ccc3(255, 255, 255)) end},
    {"fade through black", function(t, s) return CCTransitionFade:create(t, s) end},
    {"cross-fade", function(t, s) return CCTransitionCrossFade:create(t, s) end},
    {"fading tiles from the bottom left", function(t, s) return CCTransitionFadeTR:create(t, s) end},
    {"fading tiles from the top right", function(t, s) return CCTransitionFadeBL:create(t, s) end},
    {"fade downwards in stripes", function(t, s) return CCTransitionFadeDown:create(t, s) end},
    {"fade upwards in stripes", function(t, s) return CCTransitionFadeUp:create(t, s) end},
    {"iris opening", function(_, s) return CCTransitionScaleInOut:create(2.5, 0.1, MASK, s, SCENE_OUT) end},
    {"iris closing", function(_, s) return CCTransitionScaleInOut:create(2.5, 0.1, MASK, s, SCENE_IN) end},
    {"slide in from the top, fixed travel", function(t, s) return CCTransitionSlideInT_Ex:create(t, s) end},
    {"slide in from the bottom, fixed travel", function(t, s) return CCTransitionSlideInB_Ex:create(t, s) end},
}

local BACKGROUNDS = {{40, 48, 84}, {84, 40, 60}, {36, 74, 60}, {80, 66, 30}}

local screen = {title = "Transitions and particles", colour = {110, 150, 240}}

local showPage

-- The page for transition `index`: labels, a fountain, the back square, and the way to the next page.
local function page(index, back)
    local width, height = display.size()
    local name = TRANSITIONS[index][1]
    local layer = display.colorLayer(BACKGROUNDS[(index - 1) % #BACKGROUNDS + 1], width, height)

    local title = CCLabelBMFont:create("Transitions", "res/fonts/showcase.fnt")
    if title then
        title:setPosition(width / 2, height - 40)
        layer:addChild(title, 1)
    end
    local caption = CCLabelTTF:create(name, "", 30, CCSizeMake(width * 0.8, 0), kCCTextAlignmentCenter)
    caption:setPosition(width / 2, height * 0.62)
    layer:addChild(caption, 1)
    local counter = CCLabelAtlas:create(string.format("%02d", index), "res/fonts/digits.png", 24, 36,
                                        string.byte("0"))
    if counter then
        counter:setAnchorPoint(ccp(1, 0))
        counter:setPosition(width - 16, 16)
        layer:addChild(counter, 1)
    end

    local fountain = CCParticleSystemQuad:create("res/particles/fountain.plist")
    if fountain then
        fountain:setPosition(width / 2, height * 0.18)
        layer:addChild(fountain, 2)
    end

    local moved = false
    local function next()
        if moved then return end
        moved = true
        showPage(index % #TRANSITIONS + 1, back)
    end
    local time = 0
    layer:scheduleUpdateWithPriorityLua(function(dt)
        time = time + dt
        if time >= PAGE_TIME then next() end
    end, 0)
    display.backSquare(layer, function()
        moved = true
        back()
    end, function() return "next" end, next)
    return layer
end

-- Replaces the running scene with page `index` through its transition.
function showPage(index, back)
    local scene = CCScene:create()
    scene:addChild(page(index, back))
    CCDirector:sharedDirector():replaceScene(TRANSITIONS[index][2](DURATION, scene))
end

function screen.create(back)
    return page(1, back)
end

return screen

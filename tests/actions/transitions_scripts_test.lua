-- The scene transitions made and run from scripts.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$")
local MASK = here .. "/../data/actions/iris-mask.png"

local function colourScene(r, g, b)
    local scene = CCScene:create()
    scene:addChild(CCLayerColor:create(ccc4(r, g, b, 255)))
    return scene
end

-- Frames until scene runs; nil when it does not within limit frames.
local function framesUntil(scene, limit)
    local director = CCDirector:sharedDirector()
    for frame = 1, limit do
        t.frames(1)
        if director:getRunningScene() == scene then return frame end
    end
end

t.case("an iris made by a script shows its pieces read-only and ends on the incoming scene", function()
    local director = CCDirector:sharedDirector()
    director:runWithScene(colourScene(255, 0, 0))
    t.frames(1)
    t.assert_eq(SCENE_OUT, 0)
    t.assert_eq(SCENE_IN, 1)
    local incoming = colourScene(0, 0, 255)
    local iris = CCTransitionScaleInOut:create(1, 0.25, MASK, incoming, SCENE_OUT)
    t.assert_eq(tolua.type(iris), "CCTransitionScaleInOut")
    t.assert_eq(iris.type, SCENE_OUT)
    t.assert_eq(iris.mask, MASK)
    t.assert_false(iris.isAddBg)
    t.assert_eq(tolua.type(iris.bg), "CCSprite")
    -- Assigning a read-only piece leaves the transition's own: had the sprite below replaced the retained mask, the
    -- ticks after this frame would draw a freed sprite.
    iris.maskSprite = CCSprite:create()
    iris:setScaleDelta(0.5)
    director:replaceScene(iris)
    t.frames(1)
    t.assert_eq(tolua.type(iris.transitionRender), "CCRenderTexture")
    t.assert_eq(iris.modifySprite, iris.inSceneSprite)
    t.assert_eq(tolua.type(iris:sceneToCCSprite(incoming)), "CCSprite")
    t.assert_true(framesUntil(incoming, 200) ~= nil)
end)

t.case("the fixed-travel slide-ins run from scripts", function()
    local director = CCDirector:sharedDirector()
    director:runWithScene(colourScene(255, 0, 0))
    t.frames(1)
    for _, name in ipairs({ "CCTransitionSlideInT_Ex", "CCTransitionSlideInB_Ex" }) do
        local incoming = colourScene(0, 0, 255)
        local slide = _G[name]:create(0.25, incoming)
        t.assert_eq(tolua.type(slide), name)
        director:replaceScene(slide)
        t.frames(1)
        t.assert_near(math.abs(incoming:getPositionY()), 719.5, 1e-3)
        t.assert_true(framesUntil(incoming, 30) ~= nil)
        t.assert_eq(incoming:getPositionY(), 0)
    end
end)

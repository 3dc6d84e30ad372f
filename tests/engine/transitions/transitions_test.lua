-- Transitions and particle systems made and run from scripts.
local t = require "qvtest"

local function scene(r, g, b)
    local s = CCScene:create()
    s:addChild(CCLayerColor:create(ccc4(r, g, b, 255)))
    return s
end

-- A scene whose life events are counted by name.
local function countingScene(counts)
    local s = scene(0, 0, 255)
    s:registerScriptHandler(function(event) counts[event] = (counts[event] or 0) + 1 end)
    return s
end

t.case("a fade through white replaces the running scene with the incoming one once", function()
    local director = CCDirector:sharedDirector()
    director:runWithScene(scene(255, 0, 0))
    t.frames(1)
    local counts = {}
    local target = countingScene(counts)
    local transition = CCTransitionFade:create(0.5, target, ccc3(255, 255, 255))
    t.assert_true(transition ~= nil)
    director:replaceScene(transition)
    t.frames(2)
    t.assert_true(director:getRunningScene() == transition)
    t.assert_true(transition:getInScene() == target)
    t.frames(40)
    t.assert_true(director:getRunningScene() == target)
    -- The director let go of the finished transition: its script value is dead.
    t.expect_error(function() transition:isFinished() end, "invalid 'self'")
    t.assert_eq(counts.enter, 1)
    t.assert_eq(counts.enterTransitionFinish, 1)
    t.assert_eq(counts.exit, nil)
end)

t.case("every stock transition can be made from a script", function()
    local director = CCDirector:sharedDirector()
    director:runWithScene(scene(255, 0, 0))
    t.frames(1)
    local makers = {
        CCTransitionScene, CCTransitionFade, CCTransitionCrossFade, CCTransitionShrinkGrow, CCTransitionRotoZoom,
        CCTransitionJumpZoom, CCTransitionMoveInL, CCTransitionMoveInR, CCTransitionMoveInT, CCTransitionMoveInB,
        CCTransitionSlideInL, CCTransitionSlideInR, CCTransitionSlideInT, CCTransitionSlideInB,
        CCTransitionTurnOffTiles, CCTransitionFadeTR, CCTransitionFadeBL, CCTransitionFadeUp, CCTransitionFadeDown,
        CCTransitionSplitCols, CCTransitionSplitRows, CCTransitionProgressRadialCW, CCTransitionProgressRadialCCW,
        CCTransitionFlipX, CCTransitionFlipY, CCTransitionFlipAngular, CCTransitionZoomFlipX, CCTransitionZoomFlipY,
        CCTransitionZoomFlipAngular,
    }
    for i, maker in ipairs(makers) do
        local target = scene(0, 0, 255)
        local transition = maker:create(0.25, target)
        t.assert_true(transition ~= nil, "transition " .. i)
        director:replaceScene(transition)
        t.frames(30)
        t.assert_true(director:getRunningScene() == target, "transition " .. i .. " finished")
    end
    local flip = CCTransitionFlipY:create(0.25, scene(0, 255, 0), kCCTransitionOrientationDownOver)
    t.assert_eq(flip:getOrientation(), kCCTransitionOrientationDownOver)
end)

t.case("a transition refuses the running scene and a nil scene", function()
    local director = CCDirector:sharedDirector()
    local running = scene(255, 0, 0)
    director:runWithScene(running)
    t.frames(1)
    t.assert_eq(CCTransitionFade:create(1, running), nil)
    t.assert_eq(CCTransitionFade:create(1, nil), nil)
    -- Finishing a transition that has not started changes nothing.
    local early = CCTransitionFade:create(1, scene(0, 0, 255))
    early:finish()
    t.assert_false(early:isFinished())
end)

t.case("a particle system built in code emits and removes itself when done", function()
    local director = CCDirector:sharedDirector()
    local s = scene(0, 0, 0)
    director:runWithScene(s)
    local system = CCParticleSystemQuad:createWithTotalParticles(20)
    system:setEmissionRate(60)
    system:setLife(0.1)
    system:setDuration(0.25)
    system:setStartSize(8)
    system:setEndSize(kCCParticleStartSizeEqualToEndSize)
    system:setStartColor(ccc4f(1, 1, 1, 1))
    system:setAutoRemoveOnFinish(true)
    s:addChild(system)
    t.frames(5)
    t.assert_true(system:getParticleCount() > 0)
    t.frames(60)
    t.assert_eq(s:getChildrenCount(), 1)
    t.assert_eq(CCParticleSystemQuad:createWithTotalParticles(0), nil)
    t.assert_eq(CCParticleSystemQuad:create("no/such/particles.plist"), nil)
end)

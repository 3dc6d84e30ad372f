-- Frame animations from sheets and skeleton displays and events from scripts.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
local data = here .. "../data/utils/"

local function useTestData()
    CCFileUtils:sharedFileUtils():addSearchPath(data)
end

local function frameCount(animate)
    return tolua.cast(animate, "CCAnimate"):getAnimation():getFrames():count()
end

t.case("a sheet becomes an animation in one call", function()
    useTestData()
    local animate = AnimateUtils:createAnimFormSwf("anim/hero")
    t.assert_eq(tolua.type(animate), "CCActionInterval", "returned as an interval action")
    t.assert_eq(frameCount(animate), 12, "up to the first missing number")
    t.assert_near(animate:getDuration(), 0.96, 1e-5)
    t.assert_eq(CCSpriteFrameCache:sharedSpriteFrameCache():spriteFrameByName("anim/hero.swf/0000"), nil,
                "the sheet's frames leave the cache")
    t.assert_near(AnimateUtils:createAnimFormSwf("anim/hero", 0.5):getDuration(), 6, 1e-5)

    local forever = AnimateUtils:createRFAnimFormSwf("anim/hero")
    t.assert_eq(frameCount(tolua.cast(forever, "CCRepeatForever"):getInnerAction()), 12)

    local coins = AnimateUtils:createRFAnimFormPng("anim/coins", "coin", 5)
    local inner = tolua.cast(coins, "CCRepeatForever"):getInnerAction()
    t.assert_eq(frameCount(inner), 3, "0005 to 0007")
    t.assert_near(inner:getDuration(), 0.24, 1e-5)

    local sprite = CCSprite:create()
    local scene = CCScene:create()
    CCDirector:sharedDirector():runWithScene(scene)
    scene:addChild(sprite)
    sprite:runAction(AnimateUtils:createRFAnimFormPng("anim/coins", "coin", 5))
    t.frames(30)
    t.assert_true(sprite:numberOfRunningActions() == 1, "the animation keeps running")
end)

t.case("a sheet without the first frame gives no action", function()
    useTestData()
    local cases = {
        function() return AnimateUtils:createAnimFormSwf("anim/coins") end,
        function() return AnimateUtils:createRFAnimFormSwf("anim/missing") end,
        function() return AnimateUtils:createRFAnimFormPng("anim/coins", "coin", 8) end,
        function() return AnimateUtils:createRFAnimFormPng("anim/coins", "gem", 5) end,
        function() return AnimateUtils:createAnimFormSwf("anim/" .. string.rep("long-name/", 30) .. "hero") end,
    }
    for i, make in ipairs(cases) do
        t.assert_eq(make(), nil, "case " .. i)
    end
end)

-- An armature on stage with one bone and a short movement.
local function armatureOnStage()
    useTestData()
    local scene = CCScene:create()
    CCDirector:sharedDirector():runWithScene(scene)
    local armature = Armature:create("hero")
    local bone = CCBone:create("arm")
    armature:addBone(bone, "")
    armature:getAnimation():addMovement("wave", 0.05, false)
    scene:addChild(armature)
    t.frames(1)
    return armature, bone
end

t.case("bones get extra displays", function()
    local armature, bone = armatureOnStage()
    local skeleton = SkeletonUtils:create()
    skeleton:addBoneDisplay(bone, "disc-16.png", -1)
    skeleton:addBoneDisplay(bone, "pixels-3x2.png", -1)
    t.assert_eq(bone:getDisplayCount(), 2)
    skeleton:changeBoneDisplayByIndex(bone, 1, false)
    t.assert_eq(bone:getCurrentDisplayIndex(), 1)
    t.assert_eq(bone:getDisplayData(1):getDisplayName(), "pixels-3x2.png")
    t.assert_true(bone:getDisplayRenderNode() ~= nil)
    skeleton:addBoneDisplay(bone, "disc-16.png", 1)
    t.assert_eq(bone:getDisplayCount(), 2, "an index in range replaces")
    skeleton:addBoneDisplay(nil, "disc-16.png", 0)

    local particle = skeleton:createBoneParticle("sparks", "../particles/file_texture.plist")
    t.assert_eq(particle:getName(), "sparks")
    t.assert_eq(particle:getCurrentDisplayIndex(), 0)
    t.assert_true(particle:getDisplayRenderNode() ~= nil, "the particle system is made at once")
    t.assert_eq(skeleton:createBoneParticle("none", "no-such-particles.plist"):getDisplayRenderNode(), nil)
    t.assert_true(particle:getIgnoreMovementBoneData())
    armature:addBone(particle, "arm")
    t.assert_eq(armature:getBone("sparks"), particle)
end)

t.case("movement events reach the script handler", function()
    local armature = armatureOnStage()
    local skeleton = SkeletonUtils:create()
    skeleton:retain()
    local heard = {}
    skeleton:registerArmatureMovementEventHandler(armature, function(who, kind, id)
        heard[#heard + 1] = table.concat({ tolua.type(who), kind, id }, " ")
        t.assert_eq(who, armature)
    end)
    armature:getAnimation():play("wave")
    t.frames(10)
    t.assert_list(heard, { "Armature start wave", "Armature complete wave" })

    skeleton:getEvent():setFnMovementEvent(nil)
    armature:getAnimation():play("wave")
    t.frames(10)
    t.assert_eq(#heard, 2, "no handler, no call")
    skeleton:getEvent():handleMovementEvent(armature, kCCMovementEventStart, "direct")
    t.assert_eq(#heard, 2)

    skeleton:registerArmatureMovementEventHandler(armature, function(_, kind) heard[#heard + 1] = kind end)
    skeleton:unregisterArmatureMovementEventHandler()
    armature:getAnimation():play("wave")
    t.frames(10)
    t.assert_eq(#heard, 2, "unregistered")
    t.expect_error(function() skeleton:registerArmatureMovementEventHandler(armature, 5) end,
                   "registerArmatureMovementEventHandler")
    skeleton:release()
end)

t.case("an armature outliving its skeleton utility calls nobody", function()
    local armature = armatureOnStage()
    local calls = 0
    SkeletonUtils:create():registerArmatureMovementEventHandler(armature, function() calls = calls + 1 end)
    t.frames(2)  -- the utility is released with the frame's pool
    armature:getAnimation():play("wave")
    t.frames(10)
    t.assert_eq(calls, 0)
end)

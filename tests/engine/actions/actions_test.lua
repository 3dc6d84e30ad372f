-- Actions built and run from scripts.
local t = require "qvtest"

local function array(...)
    local list = CCArray:create()
    for _, item in ipairs({ ... }) do list:addObject(item) end
    return list
end

t.case("a sequence of eased moves ends with its call-func getting the node", function()
    local node = t.running(CCNode:create())
    local seen = {}
    node:setPosition(10, 10)
    node:runAction(CCSequence:create(array(
        CCEaseSineOut:create(CCMoveTo:create(0.1, ccp(50, 10))),
        CCEaseBackIn:create(CCMoveBy:create(0.1, ccp(0, 40))),
        CCCallFuncN:create(function(target) seen[#seen + 1] = target end))))
    t.assert_eq(node:numberOfRunningActions(), 1)
    t.frames(20)
    t.assert_near(node:getPositionX(), 50)
    t.assert_near(node:getPositionY(), 50)
    t.assert_eq(#seen, 1)
    t.assert_eq(seen[1], node, "the handler gets the node the action ran on")
    t.assert_eq(node:numberOfRunningActions(), 0)
end)

t.case("a repeated call-func runs once per repeat and a tagged action can be stopped", function()
    local node = t.running(CCNode:create())
    local count = 0
    local step = CCSequence:createWithTwoActions(CCDelayTime:create(0.05),
                                                 CCCallFunc:create(function() count = count + 1 end))
    node:runAction(CCRepeat:create(step, 3))
    local forever = CCRepeatForever:create(CCRotateBy:create(1, 360))
    forever:setTag(5)
    node:runAction(forever)
    t.frames(30)
    t.assert_eq(count, 3)
    t.assert_eq(node:getActionByTag(5), forever)
    node:stopActionByTag(5)
    t.assert_eq(node:numberOfRunningActions(), 0)
end)

t.case("script mistakes give errors or nil, not crashes", function()
    t.expect_error(function() CCCallFunc:create(42) end, "a function was expected")
    t.assert_eq(CCSequence:create(CCArray:create()), nil)
    t.assert_eq(CCEaseIn:create(nil, 2), nil)
    local node = t.running(CCNode:create())
    t.assert_eq(node:runAction(nil), nil)
    local move = CCMoveTo:create(1, ccp(1, 1))
    t.assert_eq(move:reverse(), nil)
    t.assert_eq(tolua.type(move:copy()), "CCAction")
end)

t.case("progress timers, grids and animations are reachable", function()
    local node = t.running(CCNode:create())
    local timer = CCProgressTimer:create(CCSprite:create())
    timer:setType(kCCProgressTimerTypeBar)
    node:addChild(timer)
    timer:runAction(CCProgressFromTo:create(0.1, 0, 80))
    t.frames(10)
    t.assert_near(timer:getPercentage(), 80)
    local grid = CCTiledGrid3D:create(ccg(2, 2))
    t.assert_true(grid ~= nil)
    node:setGrid(grid)
    t.assert_eq(node:getGrid(), grid)
    t.assert_near(grid:tile(ccg(1, 1)).tr.x, grid:getStep().x * 2)
    node:runAction(CCSequence:createWithTwoActions(CCTurnOffTiles:create(0.1, ccg(2, 2), 3), CCStopGrid:create()))
    t.frames(10)
    t.assert_false(node:getGrid():isActive())
    local animation = CCAnimation:create()
    CCAnimationCache:sharedAnimationCache():addAnimation(animation, "none")
    t.assert_eq(CCAnimationCache:sharedAnimationCache():animationByName("none"), animation)
    CCAnimationCache:purgeSharedAnimationCache()
end)

t.case("a call-func's script function lives as long as the action or one of its copies", function()
    local ref, copy
    do
        local fn = function() end
        ref = t.weakly(fn)
        copy = CCCallFunc:create(fn):copy()
        copy:retain()
    end
    t.frames(2)
    t.assert_false(t.collected(ref), "the copy still holds the function")
    copy:release()
    t.assert_true(t.collected(ref), "released with the last action")
end)

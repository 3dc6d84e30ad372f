-- Sprites, frames, batches, render textures and draw nodes from scripts.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
local picture = here .. "../../data/textures/quadrants.jpg"

local function director() return CCDirector:sharedDirector() end

t.case("sprites show textures and sprite frames", function()
    local sprite = CCSprite:create(picture)
    t.assert_true(sprite ~= nil)
    local texture = CCTextureCache:sharedTextureCache():addImage(picture)
    t.assert_eq(sprite:getTexture(), texture, "the cached texture keeps its one script value")
    t.assert_eq(sprite:getContentSize().width, texture:getContentSize().width)
    t.assert_eq(CCSprite:create(here .. "no-such-picture.png"), nil)

    local frame = CCSpriteFrame:createWithTexture(texture, CCRectMake(0, 0, 4, 6))
    local cache = CCSpriteFrameCache:sharedSpriteFrameCache()
    cache:addSpriteFrame(frame, "corner")
    t.assert_eq(cache:spriteFrameByName("corner"), frame)
    local framed = CCSprite:createWithSpriteFrameName("corner")
    t.assert_eq(framed:getContentSize().height, 6)
    t.assert_true(framed:isFrameDisplayed(frame))
    t.assert_eq(CCSprite:createWithSpriteFrameName("no such frame"), nil)
    framed:setFlipX(true)
    t.assert_true(framed:isFlipX())
    cache:removeSpriteFrameByName("corner")
    t.assert_eq(cache:spriteFrameByName("corner"), nil)
end)

t.case("a batch draws its sprites in one call", function()
    local texture = CCTextureCache:sharedTextureCache():addImage(picture)
    local batch = CCSpriteBatchNode:createWithTexture(texture)
    for i = 1, 3 do
        local sprite = CCSprite:createWithTexture(texture, CCRectMake(0, 0, 8, 8))
        sprite:setPosition(i * 20, 20)
        batch:addChild(sprite)
    end
    local scene = CCScene:create()
    scene:addChild(batch)
    director():runWithScene(scene)
    t.frames(2)
    t.assert_eq(director():getDrawCallsLastFrame(), 1)
    t.assert_eq(tolua.type(batch:getChildren():objectAtIndex(0)), "CCSprite")
    t.assert_eq(batch:getChildren():objectAtIndex(0):getBatchNode(), batch)
    scene:addChild(CCSprite:createWithTexture(texture))
    t.frames(1)
    t.assert_eq(director():getDrawCallsLastFrame(), 2, "a sprite outside the batch draws itself")
end)

t.case("a draw node drawn into a render texture", function()
    local shapes = CCDrawNode:create()
    shapes:drawPolygon({ ccp(0, 0), ccp(16, 0), ccp(16, 16) }, ccc4f(1, 0, 0, 1), 1, ccc4f(0, 0, 1, 1))
    shapes:drawDot(ccp(4, 12), 2, ccc4f(0, 1, 0, 1))
    t.assert_true(shapes:getTriangleCount() > 1)
    local target = CCRenderTexture:create(16, 16)
    target:beginWithClear(0, 0, 0, 0)
    shapes:visit()
    ccDrawColor4F(1, 1, 1, 1)
    ccDrawPoly({ ccp(1, 1), ccp(8, 1), ccp(8, 8) }, true)
    ccDrawSolidPoly({ ccp(1, 1), ccp(3, 1), ccp(3, 3) }, ccc4f(1, 1, 1, 1))
    target:endToLua()
    local image = target:newCCImage()
    t.assert_eq(image:getWidth(), 16)
    t.assert_eq(image:getHeight(), 16)
    t.assert_true(target:saveToFile("shot.png"))
    local files = CCFileUtils:sharedFileUtils()
    t.assert_true(files:isFileExist(files:getWritablePath() .. "shot.png"))
    t.assert_false(target:saveToFile("../escape.png"), "a name that leaves the writable folder is refused")

    local refused = {
        { function() shapes:drawPolygon("corners", ccc4f(1, 1, 1, 1), 0, ccc4f(1, 1, 1, 1)) end,
          "error in function 'drawPolygon': a list of CCPoint was expected" },
        { function() shapes:drawPolygon({ ccp(0, 0), 3 }, ccc4f(1, 1, 1, 1), 0, ccc4f(1, 1, 1, 1)) end,
          "every item of the list must be a CCPoint" },
        { function() ccDrawPoly({ ccp(0, 0), CCSizeMake(1, 1) }, false) end,
          "every item of the list must be a CCPoint" },
        { function() ccDrawSolidPoly(nil, ccc4f(1, 1, 1, 1)) end, "a list of CCPoint was expected" },
    }
    for i, case in ipairs(refused) do t.expect_error(case[1], case[2], "case " .. i) end
end)

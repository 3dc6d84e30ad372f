-- Slicing textured polygon bodies from scripts, with the showcase framework's slicer, and debug drawing on top.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$")
package.path = here .. "/../../../examples/showcase/framework/?.lua;" .. package.path

local RATIO = 32

local function freshWorld()
    local engine = GB2Engine:sharedInstance()
    engine:deleteWorld()
    engine:setWorld(b2World:new(b2Vec2(0, 0)))
    return engine:getWorld()
end

local function texture()
    return CCRenderTexture:create(64, 64):getTexture()
end

local function massOf(sprites)
    local sum = 0
    for _, s in ipairs(sprites) do sum = sum + s:getBody():GetMass() end
    return sum
end

t.case("a swipe through a piece makes two pieces whose areas make the original", function()
    local slicer = require("qv.slicer")
    local world = freshWorld()
    local layer = CCLayer:create()
    t.running(layer)
    local body = GB2SpritePRKit:createBody(world, b2Vec2(4, 4), 0.3, "-1,-1|1,-1|1,1|-1,1", 4, 1, 0.2, 0)
    local sprite = GB2SpritePRKit:create(texture(), body, true, RATIO)
    layer:addChild(sprite)
    t.assert_near(massOf({sprite}), 4, 1e-4)
    local other = GB2SpritePRKit:create(texture(),
        GB2SpritePRKit:createBody(world, b2Vec2(9, 9), 0, "0,0|1,0|0,1", 3, 1, 0, 0), true, RATIO)

    slicer.swipe(world, b2Vec2(0, 3.5), b2Vec2(8, 5))
    t.assert_true(sprite:getSliceExited())
    t.assert_false(other:getSliceEntered(), "the swipe missed the other piece")
    local pieces = slicer.cutAll(world, {sprite, other}, RATIO)
    t.assert_eq(#pieces, 3)
    t.assert_near(massOf({pieces[1], pieces[2]}), 4, 1e-3)
    t.assert_true(pieces[1]:getBody():GetMass() > 0.5 and pieces[2]:getBody():GetMass() > 0.5)
    t.assert_false(pieces[1]:getOriginal())
    t.assert_eq(pieces[1]:getParent(), layer, "the halves take the piece's place")
    t.assert_eq(tolua.type(layer:getChildren():objectAtIndex(0)), "GB2SpritePRKit", "children keep their type")
    t.assert_eq(pieces[3], other)
    t.assert_eq(world:GetBodyCount(), 3, "the cut body is gone")
    t.assert_eq(pieces[1]:getBody():GetFixtureList():GetFilterData().maskBits, 1, "halves collide")
    t.assert_near(pieces[2]:getBody():GetAngle(), 0.3, 1e-6)

    -- A second swipe across both halves makes four.
    slicer.swipe(world, b2Vec2(4.1, 0), b2Vec2(3.9, 8))
    pieces = slicer.cutAll(world, pieces, RATIO)
    t.assert_eq(#pieces, 5)
    t.assert_near(massOf({pieces[1], pieces[2], pieces[3], pieces[4]}), 4, 2e-3)
    freshWorld()
end)

t.case("the slicing state and clock as scripts see them", function()
    local world = freshWorld()
    t.assert_true(GB2RayCastCallbackPRKit:millisecondNow() > 1.6e12, "milliseconds since 1970, not wrapped")
    local sprite = GB2SpritePRKit:create(texture(),
        GB2SpritePRKit:createBody(world, b2Vec2(0, 0), 0, "-1,-1|1,-1|1,1|-1,1", 4, 1, 0, 0), true, RATIO)
    sprite:setEntryPoint(b2Vec2(0.5, 0.25))
    sprite:setSliceEntryTime(12345.5)
    t.assert_eq(sprite:getEntryPoint().y, 0.25)
    t.assert_eq(sprite:getSliceEntryTime(), 12345.5)
    sprite:setPosition(ccp(64, 32))
    t.assert_eq(sprite:getBody():GetPosition().x, 2, "the body follows the node")
    world:DestroyBody(sprite:getBody())
    t.assert_eq(sprite:getBody(), nil, "a body destroyed from scripts is let go")
    t.assert_eq(GB2SpritePRKit:create(texture(), nil, true, RATIO), nil)
    t.assert_eq(GB2SpritePRKit:createBody(world, b2Vec2(0, 0), 0, "0,0|1,0", 2, 1, 0, 0), nil)
    freshWorld()
end)

t.case("a debug layer draws the engine's world and survives its deletion", function()
    local world = freshWorld()
    local layer = GB2DebugDrawLayer:create()
    t.running(layer)
    GB2SpritePRKit:createBody(world, b2Vec2(2, 2), 0, "-1,-1|1,-1|1,1|-1,1", 4, 1, 0, 0)
    t.assert_eq(layer:getWorld(), world)
    t.assert_eq(layer:getDebugDraw():GetFlags(), 31)
    t.frames(2)
    GB2Engine:sharedInstance():deleteWorld()
    t.frames(2)
    t.assert_eq(layer:getWorld(), nil)
    local draw = GLESDebugDraw:new_local(RATIO)
    draw:DrawSolidPolygon({b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(0, 1)}, 3, b2Color(1, 0, 0))
    draw:DrawPolygon({b2Vec2(0, 0), b2Vec2(1, 0)}, 9, b2Color(1, 0, 0))
    t.expect_error(function() draw:DrawPolygon({b2Vec2(0, 0), 3}, 2, b2Color(1, 0, 0)) end,
                   "every point must be a b2Vec2")
    freshWorld()
end)

t.case("createBodyForWorld takes a table of points and refuses anything else", function()
    local world = freshWorld()
    local square = {b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(1, 1), b2Vec2(0, 1)}
    local body = GB2SpritePRKit:createBodyForWorld(world, b2Vec2(2, 3), 0, square, 4, 2, 0.3, 0.1)
    t.assert_near(body:GetMass(), 2)
    t.assert_true(body:GetFixtureList():IsSensor())
    t.assert_near(GB2SpritePRKit:createBodyForWorld(world, b2Vec2(0, 0), 0, square, 3, 2, 0, 0):GetMass(), 1)
    t.expect_error(function() GB2SpritePRKit:createBodyForWorld(world, b2Vec2(0, 0), 0, b2Vec2(1, 1), 4, 1, 0, 0) end,
                   "argument #5 is 'b2Vec2'; 'table' expected.")
    t.expect_error(function() GB2SpritePRKit:createBodyForWorld(world, b2Vec2(0, 0), 0, {1, 2, 3}, 3, 1, 0, 0) end,
                   "error in function 'createBodyForWorld': every point must be a b2Vec2")
    t.assert_eq(GB2SpritePRKit:createBodyForWorld(world, b2Vec2(0, 0), 0, square, 2, 1, 0, 0), nil)
    freshWorld()
end)

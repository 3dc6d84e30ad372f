-- Script lines that used to corrupt memory or end the player: each must be a script error or a safe no-op.
local t = require "qvtest"

t.case("a request body is never read past its string", function()
    local request = CCHttpRequest:create()
    request:setRequestData("abc")
    t.assert_eq(request:getRequestDataSize(), 3)
    request:setRequestData("a\0bc", 2)
    t.assert_eq(request:getRequestDataSize(), 2)
    request:setRequestData("abc", 0)
    t.assert_eq(request:getRequestDataSize(), 0)
    for _, length in ipairs({ 4, 4096, 1000000, -1, 0 / 0 }) do
        t.expect_error(function() request:setRequestData("abc", length) end, "the length is outside the data")
    end
    t.expect_error(function() request:setRequestData(nil, 1) end, "error in function 'setRequestData'")
end)

local NOT_HELD = "the script holds no reference to this object"

t.case("a script cannot free what the engine holds", function()
    local parent = CCNode:create()
    local child = GB2Node:create()
    parent:addChild(child)
    t.expect_error(function() child:release() end, NOT_HELD)
    t.expect_error(function() child:delete() end, NOT_HELD)
    t.expect_error(function() GameMessage:create():delete() end, NOT_HELD)
    t.expect_error(function() GameMessage:new_local():delete() end, NOT_HELD)

    local engine = GB2Engine:create()
    local world = engine:getWorld()
    t.expect_error(function() world:delete() end, NOT_HELD)
    local body = world:CreateBody(b2BodyDef:new_local())
    local box = b2PolygonShape:new_local()
    box:SetAsBox(1, 1)
    local shape = tolua.cast(body:CreateFixture(box, 1):GetShape(), "b2PolygonShape")
    t.expect_error(function() shape:delete() end, NOT_HELD)
    tolua.takeownership(shape)
    tolua.takeownership(child)
    shape, child = nil, nil
    collectgarbage()
    collectgarbage()

    t.assert_eq(parent:getChildrenCount(), 1)
    t.assert_eq(world:GetBodyCount(), 1)
    t.assert_eq(body:GetFixtureList():GetShape():GetType(), b2Shape.e_polygon)
    world:Step(1 / 60, 8, 3)
end)

t.case("a script gives back only the references it took", function()
    local node = CCNode:create()
    node:retain()
    node:retain()
    node:release()
    node:release()
    t.expect_error(function() node:release() end, NOT_HELD)
    t.frames(1)
    t.expect_error(function() node:retain() end, "invalid 'self'")
end)

-- Every class a script constructs and may delete.
local constructed = {
    { "AStar", function(new) return AStar[new](AStar) end },
    { "AssetsManagerEx", function(new) return AssetsManagerEx[new](AssetsManagerEx) end },
    { "UpdateListener", function(new) return UpdateListener[new](UpdateListener) end },
    { "INT64", function(new) return INT64[new](INT64) end },
    { "NETRECORDINFO", function(new) return NETRECORDINFO[new](NETRECORDINFO) end },
    -- Their new_local hands the object to the frame's pool, so the script holds nothing to delete.
    { "GameMessage", function(new) return GameMessage[new](GameMessage) end, pooled = true },
    { "GameMessageManager", function(new) return GameMessageManager[new](GameMessageManager) end, pooled = true },
    { "b2CircleShape", function(new) return b2CircleShape[new](b2CircleShape) end },
    { "b2EdgeShape", function(new) return b2EdgeShape[new](b2EdgeShape) end },
    { "b2ChainShape", function(new) return b2ChainShape[new](b2ChainShape) end },
    { "b2PolygonShape", function(new) return b2PolygonShape[new](b2PolygonShape) end },
    { "b2World", function(new) return b2World[new](b2World, b2Vec2(0, -10)) end },
    { "GB2ContactListener", function(new) return GB2ContactListener[new](GB2ContactListener) end },
    { "GB2WorldContactListener", function(new) return GB2WorldContactListener[new](GB2WorldContactListener) end },
    { "GB2Node", function(new) return GB2Node[new](GB2Node) end },
    { "StepData", function(new) return StepData[new](StepData) end },
    { "Rgba", function(new) return Rgba[new](Rgba) end },
    { "Bitmap", function(new) return Bitmap[new](Bitmap) end },
    { "FrameData", function(new) return FrameData[new](FrameData) end },
    { "GifSprieFrame", function(new) return GifSprieFrame[new](GifSprieFrame) end },
    { "Vector2d", function(new) return Vector2d[new](Vector2d, 1, 2) end },
    { "CCLuaValueArray", function(new) return CCLuaValueArray[new](CCLuaValueArray) end },
    { "CCLuaValueDict", function(new) return CCLuaValueDict[new](CCLuaValueDict) end },
    { "CCLuaValue", function(new) return CCLuaValue[new](CCLuaValue) end },
}

t.case("a script's own objects are freed exactly once", function()
    for _, row in ipairs(constructed) do
        local name, construct = row[1], row[2]
        for _, new in ipairs({ "new", "new_local" }) do
            local object = construct(new)
            local label = name .. ":" .. new
            t.assert_true(object ~= nil, label)
            if row.pooled and new == "new_local" then
                t.expect_error(function() object:delete() end, NOT_HELD, label)
            else
                object:delete()
                t.expect_error(function() object:delete() end, nil, label .. " deleted twice")
            end
            object = nil
            collectgarbage()
            collectgarbage()
        end
        construct("new_local")
    end
    collectgarbage()
    collectgarbage()
end)

t.case("a failed check reached from a script is a script error naming the check", function()
    local node = GB2Node:create()
    local cache = GB2ShapeCache:sharedGB2ShapeCache()
    local cases = {
        { function() node:physicsPosition() end, 'failed check "_body" in physicsPosition' },
        { function() node:setLinearVelocity(b2Vec2(1, 0)) end, 'failed check "_body" in setLinearVelocity' },
        { function() cache:anchorPointForShape("no-such-shape") end,
          "failed check \"pos != shapeObjects.end()\" in anchorPointForShape: shape 'no-such-shape'" },
        { function() cache:addFixturesToBody(nil, "typo") end, "shape 'typo'" },
    }
    for _, case in ipairs(cases) do
        local ok, err = xpcall(case[1], debug.traceback)
        t.assert_false(ok)
        t.assert_true(string.find(err, case[2], 1, true) ~= nil, err)
        t.assert_true(string.find(err, "stack traceback", 1, true) ~= nil, err)
    end
    t.assert_false(node:isAwake(), "the node still answers")
end)

local function circle(radius, x, y)
    local shape = b2CircleShape:new_local()
    shape.m_radius = radius
    shape.m_p = b2Vec2(x, y)
    return shape
end

local function box(halfWidth)
    local shape = b2PolygonShape:new_local()
    shape:SetAsBox(halfWidth, halfWidth)
    return shape
end

t.case("absurd shape values are refused before they reach Box2D", function()
    local world = b2World:new_local(b2Vec2(0, -10))
    local body = world:CreateBody(b2BodyDef:new_local())
    local refused = {
        { circle(1e38, 0, 0), 1, "radius" },
        { circle(-1, 0, 0), 1, "radius" },
        { circle(1, 1e38, 0), 1, "centre" },
        { circle(1, 0 / 0, 0), 1, "centre" },
        { box(1e38), 1, "polygon vertex" },
        { box(1), 1e38, "density" },
        { box(1), -1, "density" },
        { box(1), 0 / 0, "density" },
    }
    for _, row in ipairs(refused) do
        t.expect_error(function() body:CreateFixture(row[1], row[2]) end, row[3])
        local def = b2FixtureDef:new_local()
        def.shape = row[1]
        def.density = row[2]
        t.expect_error(function() body:CreateFixture(def) end, row[3])
    end
    t.expect_error(function() box(1):Set({ b2Vec2(0, 0), b2Vec2(1e38, 0), b2Vec2(0, 1) }) end, "beyond 1e6")
    local far = b2BodyDef:new_local()
    far.position = b2Vec2(1e38, 0)
    t.expect_error(function() world:CreateBody(far) end, "position")
    t.expect_error(function() body:SetTransform(b2Vec2(0, 1e38), 0) end, "position")
    t.expect_error(function() body:SetTransform(b2Vec2(0, 0), 1 / 0) end, "angle")

    body:CreateFixture(circle(0.5, 0, 0), 1)
    world:Step(1 / 60, 8, 3)
    t.assert_eq(world:GetBodyCount(), 1)
    t.assert_true(body:GetPosition().y == body:GetPosition().y, "no NaN position")
end)

t.case("a table view refuses a cell count it could never hold", function()
    local count = 2 ^ 31
    local table = CCTableView:create(CCSizeMake(200, 200), CCSizeMake(200, 40),
        function() return count end,
        function() end)
    t.assert_eq(table:getContainer():getContentSize().height, 0)
    count = 3
    table:reloadData()
    t.assert_eq(table:getContainer():getContentSize().height, 120)
end)

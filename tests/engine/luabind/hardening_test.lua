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

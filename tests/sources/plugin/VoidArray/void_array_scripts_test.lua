-- The pointer array from scripts. Its elements here are Box2D bodies of a world the case owns, as an explosion query
-- hands them out: the array never frees them.
local t = require "qvtest"

local function bodies(n)
    local world = b2World:new(b2Vec2(0, 0))
    local list = {}
    for i = 1, n do
        local def = b2BodyDef:new_local()
        def.position = b2Vec2(i, 0)
        list[i] = world:CreateBody(def)
    end
    return world, list
end

local function xs(array)
    local out = {}
    for i = 0, array:count() - 1 do out[#out + 1] = tolua.cast(array:get(i), "b2Body"):GetPosition().x end
    return table.concat(out, " ")
end

t.case("elements go in, move about and come out as the bodies they were", function()
    local world, b = bodies(4)
    local array = VoidArray:create(2)
    array:add(b[1])
    array:add(b[3])
    array:insert(b[2], 1)
    array:insert(b[4], 3)
    t.assert_eq(xs(array), "1 2 3 4")
    array:replace(b[1], 3)
    t.assert_eq(xs(array), "1 2 3 1")
    t.assert_eq(xs(array:reverse()), "1 3 2 1")
    t.assert_eq(xs(array:copyWithZone()), "1 2 3 1")
    t.assert_eq(tolua.cast(array:get(9), "b2Body"):GetPosition().x, 1, "past the end gives the last element")
    array:remove(0)
    array:remove(7)
    t.assert_eq(xs(array), "2 3 1")
    local objects = array:getObjects()
    t.assert_eq(#objects, 3)
    array:setObjects({objects[3], objects[1]})
    t.assert_eq(xs(array), "1 2")
    array:setObjects(array:getObjects())
    t.assert_eq(xs(array), "1 2", "taking its own list back loses nothing")
    array:removeAll()
    t.assert_eq(array:count(), 0)
    t.assert_eq(world:GetBodyCount(), 4, "removing elements never frees them")
    world:delete()
end)

t.case("indexes out of range raise the range error and change nothing", function()
    local world, b = bodies(2)
    local array = VoidArray:create(0)
    t.expect_error(function() array:get(0) end, "vector::_M_range_check")
    t.expect_error(function() array:insert(b[1], 1) end, "vector::_M_range_check")
    t.expect_error(function() array:insert(b[1], -1) end, "vector::_M_range_check")
    array:add(b[1])
    t.expect_error(function() array:replace(b[2], 1) end, "vector::_M_range_check")
    t.expect_error(function() array:get(-1) end, "vector::_M_range_check")
    t.expect_error(function() array:setObjects({1, 2}) end, "every element must be a userdata")
    t.assert_eq(xs(array), "1")
    local owned = VoidArray:new_local()
    t.assert_true(owned:initWithCapacity(4))
    owned:add(b[2])
    t.assert_eq(xs(owned), "2")
    world:delete()
end)

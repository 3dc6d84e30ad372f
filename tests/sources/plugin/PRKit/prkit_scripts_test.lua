-- Triangulation and filled polygons from scripts (module PluginPRKitExtension).
local t = require "qvtest"

local function outline(points)
    local array = CCPointArray:create()
    for _, p in ipairs(points) do array:addControlPoint(ccp(p[1], p[2])) end
    return array
end

t.case("the text form triangulates a square into six corners with three decimals", function()
    local corners = Triangulate:Process("0,0|10,0|10,10|0,10")
    local count = select(2, corners:gsub("|", "")) + 1
    t.assert_eq(count, 6)
    t.assert_true(corners:match("^%-?%d+%.%d%d%d,%-?%d+%.%d%d%d") ~= nil, corners)
end)

t.case("point arrays: area, inside test and a concave outline", function()
    local l = outline({ {0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20} })
    local result = CCPointArray:create()
    t.assert_true(Triangulate:Process(l, result))
    t.assert_eq(result:count(), 9)
    t.assert_near(Triangulate:Area(outline({ {0, 0}, {10, 0}, {10, 10}, {0, 10} })), 100)
    t.assert_true(Triangulate:InsideTriangle(0, 0, 10, 0, 0, 10, 1, 1))
    t.assert_false(Triangulate:InsideTriangle(0, 0, 10, 0, 0, 10, 9, 9))
    local v = Vector2d:new_local(3, 4)
    v:Set(5, 6)
    t.assert_eq(v:GetX() + v:GetY(), 11)
end)

t.case("a filled polygon takes its triangles from its triangulator", function()
    local square = outline({ {0, 0}, {64, 0}, {64, 64}, {0, 64} })
    local polygon = PRFilledPolygon:create(square, nil, PRRatcliffTriangulator:create())
    t.assert_eq(polygon:getVertexCount(), 6)
    polygon:setPoints(outline({ {0, 0}, {1, 0} }))
    t.assert_eq(polygon:getVertexCount(), 0, "fewer than three points give an empty polygon")
    local corners = PRTriangulator:create():triangulateVertices(square)
    t.assert_true(corners == nil or corners:count() == 0, "the base triangulator makes none")
end)

t.case("delete takes a polygon out of the scene, and a value kept past it goes stale", function()
    local parent = CCNode:create()
    parent:retain()
    local polygon = PRFilledPolygon:create(outline({ {0, 0}, {64, 0}, {64, 64} }), nil)
    parent:addChild(polygon)
    t.assert_eq(parent:getChildrenCount(), 1)
    polygon:delete()
    t.assert_eq(parent:getChildrenCount(), 0)
    t.frames(1)
    t.expect_error(function() polygon:getVertexCount() end, "invalid 'self'")
    parent:release()
end)

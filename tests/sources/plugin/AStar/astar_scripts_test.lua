-- The path search from scripts (module PluginAlgorithmExtension).
local t = require "qvtest"

local function route(star)
    local points = CCPointArray:create()
    if not star:GetRoute(points) then return nil end
    local cells = {}
    for i = 0, points:count() - 1 do
        local p = points:getControlPointAtIndex(i)
        cells[#cells + 1] = p.x .. "," .. p.y
    end
    return table.concat(cells, " ")
end

t.case("a walker is routed around a wall, straight steps only", function()
    local star = AStar:new_local()
    t.assert_true(star:SetMapSize(3, 3))
    star:SetObstacle(ccp(1, 0))
    star:SetObstacle(ccp(1, 1))
    star:SetStart(ccp(0, 0))
    star:SetTarget(ccp(2, 0))
    star:SetDiagonalEnable(false)
    t.assert_true(star:ComputeRoute())
    t.assert_eq(route(star), "0,0 0,1 0,2 1,2 2,2 2,1 2,0")
    t.assert_eq(star:GetRow(), 3)
    t.assert_eq(star:GetCol(), 3)
    t.assert_true(star:IsObstacle(ccp(-1, 0)), "outside the map counts as blocked")
end)

t.case("the goal-directed search is opt-in and still routes around the wall", function()
    local star = AStar:new_local()
    star:SetMapSize(3, 3)
    star:SetObstacle(ccp(1, 0))
    star:SetObstacle(ccp(1, 1))
    star:SetStart(ccp(0, 0))
    star:SetTarget(ccp(2, 0))
    star:SetDiagonalEnable(false)
    t.assert_false(star:IsGoalDirected())
    star:SetGoalDirected(true)
    t.assert_true(star:IsGoalDirected())
    t.assert_true(star:ComputeRoute())
    t.assert_eq(route(star), "0,0 0,1 0,2 1,2 2,2 2,1 2,0")
end)

t.case("an enclosed target has no route and a bad size keeps the map", function()
    local star = AStar:new_local()
    star:SetMapSize(4, 4)
    for _, cell in ipairs({ {2, 3}, {3, 2}, {2, 2} }) do star:SetObstacle(ccp(cell[1], cell[2])) end
    star:SetStart(ccp(0, 0))
    star:SetTarget(ccp(3, 3))
    t.assert_false(star:ComputeRoute())
    t.assert_eq(route(star), nil)
    t.assert_false(star:SetMapSize(0, 5))
    t.assert_eq(star:GetRow(), 4)
end)

t.case("step records carry their fields", function()
    local step = StepData:new_local()
    step._g = 14
    step._h = 30
    step._coord = ccp(2, 3)
    t.assert_eq(step._g + step._h, 44)
    t.assert_eq(step._coord.y, 3)
    t.assert_true(AlgorithmHelper ~= nil)
end)

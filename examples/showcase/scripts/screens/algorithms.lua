-- Path finding, filled polygons and strokes. A tap on a grid cell raises or clears a wall; the walker then follows
-- the new route from the green corner to the red one (diagonal steps allowed). Beside the grid, a concave outline is
-- filled with a repeating texture. A stroke drawn anywhere (a line, a circle, a V, a star...) shows its kind in the
-- status line, and so does a double tap. A tap on the white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local COLS, ROWS = 14, 10
local TILE = "res/pictures/tile.png"
local STEP_TIME = 0.12

local screen = {title = "Routes and polygons", colour = {90, 190, 120}}

local function colour4f(r, g, b, a)
    return ccc4f(r / 255, g / 255, b / 255, a or 1)
end

local FREE = colour4f(60, 70, 90)
local WALL = colour4f(200, 200, 210)
local START = colour4f(90, 190, 120)
local TARGET = colour4f(230, 90, 70)
local ROUTE = colour4f(240, 180, 60)

-- What the gesture layer reports, by kind; the directions are on the screen.
local STROKE_NAMES = {
    [1] = "a double tap",
    [2] = "a line downwards", [3] = "a line upwards", [4] = "a line to the right", [5] = "a line to the left",
    [6] = "a diagonal down to the right", [7] = "a diagonal up to the left",
    [8] = "a diagonal up to the right", [9] = "a diagonal down to the left",
    [10] = "a triangle", [11] = "a triangle drawn backwards",
    [12] = "a rectangle", [13] = "a rectangle drawn backwards",
    [14] = "a clockwise circle", [15] = "an anticlockwise circle",
    [18] = "a star",
    [20] = "a V", [21] = "a V drawn backwards", [22] = "a caret", [23] = "a caret drawn backwards",
    [24] = "a < sign", [25] = "a < sign drawn backwards", [26] = "a > sign", [27] = "a > sign drawn backwards",
    [28] = "an X", [29] = "a W", [31] = "a delete mark", [32] = "an arrow",
    [33] = "nothing it knows",
}

-- A star of 18 points with a deep notch, so the outline is plainly concave.
local function starOutline(cx, cy, radius)
    local points = CCPointArray:create()
    for i = 0, 17 do
        local angle = 2 * math.pi * i / 18
        local r = (i % 2 == 0) and radius or radius * 0.55
        if i == 9 then r = radius * 0.2 end
        points:addControlPoint(ccp(cx + r * math.cos(angle), cy + r * math.sin(angle)))
    end
    return points
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)
    local cell = math.floor(math.min(width * 0.6 / COLS, (height - 120) / ROWS))
    local originX, originY = 24, (height - cell * ROWS) / 2

    local star = AStar:new_local()
    star:SetMapSize(ROWS, COLS)
    star:SetStart(ccp(0, 0))
    star:SetTarget(ccp(COLS - 1, ROWS - 1))
    for _, wall in ipairs({ {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {8, 9}, {8, 8}, {8, 7}, {8, 6}, {8, 5} }) do
        star:SetObstacle(ccp(wall[1], wall[2]))
    end

    local grid = CCDrawNode:create()
    layer:addChild(grid)
    local walker = display.colorLayer({255, 255, 255, 255}, cell * 0.5, cell * 0.5)
    walker:ignoreAnchorPointForPosition(false)
    layer:addChild(walker, 2)
    local status = CCLabelTTF:create("", "", 22)
    status:setPosition(originX + cell * COLS / 2, originY - 30)
    layer:addChild(status)

    local function centre(x, y)
        return ccp(originX + (x + 0.5) * cell, originY + (y + 0.5) * cell)
    end

    local function redraw(route)
        grid:clear()
        for y = 0, ROWS - 1 do
            for x = 0, COLS - 1 do
                local fill = star:IsObstacle(ccp(x, y)) and WALL or FREE
                if x == 0 and y == 0 then fill = START end
                if x == COLS - 1 and y == ROWS - 1 then fill = TARGET end
                local x0, y0 = originX + x * cell + 1, originY + y * cell + 1
                grid:drawPolygon({ ccp(x0, y0), ccp(x0 + cell - 2, y0), ccp(x0 + cell - 2, y0 + cell - 2),
                                   ccp(x0, y0 + cell - 2) }, fill, 0, fill)
            end
        end
        for i = 1, route:count() - 1 do
            local a, b = route:getControlPointAtIndex(i - 1), route:getControlPointAtIndex(i)
            grid:drawSegment(centre(a.x, a.y), centre(b.x, b.y), 3, ROUTE)
        end
    end

    local function walk(route)
        walker:stopAllActions()
        walker:setPosition(centre(0, 0))
        local steps = CCArray:create()
        for i = 1, route:count() - 1 do
            local p = route:getControlPointAtIndex(i)
            steps:addObject(CCMoveTo:create(STEP_TIME, centre(p.x, p.y)))
        end
        if steps:count() > 0 then walker:runAction(CCSequence:create(steps)) end
    end

    local function replan()
        local route = CCPointArray:create()
        if star:ComputeRoute() and star:GetRoute(route) then
            status:setString(string.format("a route of %d cells", route:count()))
        else
            status:setString("no route: the walls close the way")
        end
        redraw(route)
        walk(route)
    end
    replan()

    local polygon = PRFilledPolygon:create(starOutline(width * 0.82, height * 0.5, math.min(width, height) * 0.2),
                                           CCTextureCache:sharedTextureCache():addImage(TILE))
    layer:addChild(polygon)

    display.backSquare(layer, back, function(x, y)
        local cx, cy = math.floor((x - originX) / cell), math.floor((y - originY) / cell)
        if cx >= 0 and cx < COLS and cy >= 0 and cy < ROWS then return cy * COLS + cx end
    end, function(key)
        local cx, cy = key % COLS, math.floor(key / COLS)
        if (cx == 0 and cy == 0) or (cx == COLS - 1 and cy == ROWS - 1) then return end
        if star:IsObstacle(ccp(cx, cy)) then star:CancleObstacle(ccp(cx, cy)) else star:SetObstacle(ccp(cx, cy)) end
        replan()
    end)

    -- Over everything, seeing every touch before the grid does and taking none of them, so taps still raise walls.
    local function showKind(kind)
        status:setString(string.format("kind %d: %s", kind, STROKE_NAMES[kind] or "an unnamed kind"))
    end
    local gestures = QVGestureLayer:createLua(function(kind)
        if kind == 1 then showKind(kind) end
    end, showKind)
    layer:addChild(gestures, 10)
    return layer
end

return screen

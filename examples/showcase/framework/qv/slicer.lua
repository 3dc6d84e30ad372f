-- Cutting textured polygon bodies (GB2SpritePRKit) along a swipe.
--
--   local slicer = require("qv.slicer")
--   slicer.swipe(world, fromMetres, toMetres)           -- every piece the swipe crossed notes entry and exit
--   local pieces = slicer.cutAll(world, sprites, ratio)  -- pieces crossed through are replaced by two each
--
-- A piece is cut along the line through its entry and exit points (metres, body-local). Each half becomes a new body
-- at the piece's place with its density, friction and restitution, and a new sprite with the piece's texture; the
-- old body and sprite go. A half that would have too few or too many corners leaves the piece whole.
local slicer = {}

local MIN_AREA = 1e-3
local WELD = 0.005 -- metres: corners closer than this are one corner

local ray = GB2RayCastCallbackPRKit:new_local()

-- Casts the swipe both ways, so that each piece records where the swipe enters and where it leaves.
function slicer.swipe(world, from, to)
    world:RayCast(ray, from, to)
    world:RayCast(ray, to, from)
end

local function side(a, b, p)
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)
end

local function crossing(a, b, p, q)
    local sp, sq = side(a, b, p), side(a, b, q)
    local t = sp / (sp - sq)
    return {x = p.x + (q.x - p.x) * t, y = p.y + (q.y - p.y) * t}
end

local function add(list, p)
    local last = list[#list]
    if last and math.abs(last.x - p.x) < WELD and math.abs(last.y - p.y) < WELD then return end
    list[#list + 1] = p
end

-- The two halves of a convex outline cut by the line through a and b, each a list of {x, y}.
function slicer.split(points, a, b)
    local left, right = {}, {}
    for i = 1, #points do
        local p, q = points[i], points[i % #points + 1]
        local sp, sq = side(a, b, p), side(a, b, q)
        if sp >= 0 then add(left, p) end
        if sp <= 0 then add(right, p) end
        if (sp > 0 and sq < 0) or (sp < 0 and sq > 0) then
            local c = crossing(a, b, p, q)
            add(left, c)
            add(right, c)
        end
    end
    return left, right
end

function slicer.area(points)
    local sum = 0
    for i = 1, #points do
        local p, q = points[i], points[i % #points + 1]
        sum = sum + p.x * q.y - q.x * p.y
    end
    return math.abs(sum) / 2
end

local function text(points)
    local items = {}
    for i, p in ipairs(points) do items[i] = string.format("%.5f,%.5f", p.x, p.y) end
    return table.concat(items, "|")
end

local function outlineOf(body)
    local shape = tolua.cast(body:GetFixtureList():GetShape(), "b2PolygonShape")
    local points = {}
    for i = 0, shape:GetVertexCount() - 1 do
        local v = shape:GetVertex(i)
        points[#points + 1] = {x = v.x, y = v.y}
    end
    return points
end

-- The two sprites replacing sprite, or nil when it stays whole. The new sprites take the old one's parent.
function slicer.cut(world, sprite, ratio)
    local body = sprite:getBody()
    if not body or not sprite:getSliceExited() then return nil end
    local entry, exit = sprite:getEntryPoint(), sprite:getExitPoint()
    local halves = {slicer.split(outlineOf(body), entry, exit)}
    for _, half in ipairs(halves) do
        if #half < 3 or #half > b2_maxPolygonVertices or slicer.area(half) < MIN_AREA then return nil end
    end
    local fixture = body:GetFixtureList()
    local density, friction, restitution = fixture:GetDensity(), fixture:GetFriction(), fixture:GetRestitution()
    local position, angle = body:GetPosition(), body:GetAngle()
    local made = {}
    for i, half in ipairs(halves) do
        local piece = GB2SpritePRKit:createBody(world, position, angle, text(half), #half, density, friction,
                                                restitution)
        if not piece then
            for _, m in ipairs(made) do world:DestroyBody(m) end
            return nil
        end
        piece:SetLinearVelocity(body:GetLinearVelocity())
        made[i] = piece
    end
    local pieces = {}
    for i, piece in ipairs(made) do
        local newSprite = GB2SpritePRKit:create(sprite:getTexture(), piece, false, ratio)
        newSprite:activateCollisions(1)
        pieces[i] = newSprite
        local parent = sprite:getParent()
        if parent then parent:addChild(newSprite) end
    end
    world:DestroyBody(body)
    sprite:removeFromParentAndCleanup(true)
    return pieces
end

-- Cuts every sprite of the list that the last swipe crossed through; the others forget the swipe. Gives the new list.
function slicer.cutAll(world, sprites, ratio)
    local kept = {}
    for _, sprite in ipairs(sprites) do
        local pieces = slicer.cut(world, sprite, ratio)
        if pieces then
            for _, piece in ipairs(pieces) do kept[#kept + 1] = piece end
        else
            sprite:setSliceEntered(false)
            sprite:setSliceExited(false)
            kept[#kept + 1] = sprite
        end
    end
    return kept
end

return slicer

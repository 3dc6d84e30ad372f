-- Physics driven from scripts as a game drives it: a scene built from the shape file, per-pair contact handlers, and
-- touches replayed through the director's input into a layer that drags a crate with a mouse joint.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$")
local SHAPES = here .. "/../../data/physics/shapes.plist"
local BEGAN, MOVED, ENDED = 0, 1, 2

-- The shared engine outlives a case: each case starts and ends on an empty world of its own.
local function freshWorld()
    local engine = GB2Engine:sharedInstance()
    engine:deleteWorld()
    engine:setWorld(b2World:new(b2Vec2(0, -10)))
    engine:setHandleMode(GB2HandleMode_Default)
    t.assert_true(GB2ShapeCache:sharedGB2ShapeCache():addShapesWithFile(SHAPES))
    return engine
end

-- A ground 16 m wide with its top at y = 0, and three 2 m crates resting just above it at x = 4, 8 and 12 m, each
-- shown by a plain node in layer.
local function buildScene(layer)
    local ground = GB2Node:createWithStaticBody(nil, nil)
    ground:setName("Ground")
    ground:addBoxFrom(b2Vec2(8, -0.5), b2Vec2(16, 0))
    local crates = {}
    for i = 1, 3 do
        local crate = GB2Node:createWithDynamicBody("crate", CCNode:create())
        crate:setName("Crate")
        crate:setObjTag(i)
        crate:setPhysicsPosition(b2Vec2(i * 4, 1.05))
        crate:setParent(layer)
        crates[i] = crate
    end
    return ground, crates
end

local function runScene(layer)
    local scene = CCScene:create()
    scene:addChild(layer)
    CCDirector:sharedDirector():runWithScene(scene)
end

t.case("crates from the shape file land and report their pair once per landing", function()
    local engine = freshWorld()
    local layer = CCLayer:create()
    runScene(layer)
    local _, crates = buildScene(layer)
    local landings, seen = {0, 0, 0}, nil
    crates[1]:registerScriptHandlerContact(GB2Event_ContactBegin, "Ground", function(crate, ground, collision)
        landings[crate:getObjTag()] = landings[crate:getObjTag()] + 1
        seen = ground:getName() .. " " .. tostring(collision:getContact() ~= nil)
    end)
    t.frames(60)
    t.assert_list(landings, {1, 1, 1})
    t.assert_eq(seen, "Ground true")
    local position = crates[2]:getCCNode():getPosition()
    t.assert_near(position.x, 8 * 32, 1e-3, "the display node follows its body")
    t.assert_near(position.y, 32, 0.5)
    crates[1]:unregisterScriptHandlerContact(GB2Event_ContactBegin, "Ground")
    freshWorld()
end)

t.case("replayed touches drag a crate with a mouse joint", function()
    local engine = freshWorld()
    local layer = CCLayer:create()
    runScene(layer)
    local ground, crates = buildScene(layer)
    local ratio = engine:getPtmRatio()
    local drag, dragged
    layer:registerScriptTouchHandler(function(event, x, y)
        local point = b2Vec2(x / ratio, y / ratio)
        if event == "began" then
            for _, crate in ipairs(crates) do
                local centre = crate:worldCenter()
                if math.abs(centre.x - point.x) < 1 and math.abs(centre.y - point.y) < 1 then
                    local def = b2MouseJointDef:new_local()
                    def.bodyA = ground:getBody()
                    def.bodyB = crate:getBody()
                    def.target = point
                    def.maxForce = 1000 * crate:mass()
                    def.stiffness, def.damping = b2LinearStiffness(0, 0, 5, 0.7, def.bodyA, def.bodyB)
                    drag = tolua.cast(engine:getWorld():CreateJoint(def), "b2MouseJoint")
                    dragged = crate
                    return true
                end
            end
            return false
        elseif event == "moved" then
            drag:SetTarget(point)
        else
            engine:getWorld():DestroyJoint(drag)
            drag = nil
        end
        return true
    end)
    layer:setTouchEnabled(true)

    local input = CCDirector:sharedDirector():getTouchInput()
    t.frames(30)
    input:queueTouchGL(BEGAN, 1, 256, 32)
    t.frames(1)
    t.assert_eq(dragged, crates[2], "the touch picks the crate under it")
    for step = 1, 4 do
        input:queueTouchGL(MOVED, 1, 256 + step * 40, 32 + step * 60)
        t.frames(10)
    end
    t.frames(60)
    local held = crates[2]:physicsPosition()
    t.assert_near(held.x, 416 / 32, 0.5, "the crate hangs at the finger")
    t.assert_near(held.y, 272 / 32, 0.5)
    t.assert_eq(engine:getWorld():GetJointCount(), 1)

    input:queueTouchGL(ENDED, 1, 416, 272)
    t.frames(150)
    t.assert_eq(engine:getWorld():GetJointCount(), 0)
    t.assert_near(crates[2]:physicsPosition().y, 1, 0.05, "released, it falls back onto the ground")
    t.assert_near(crates[1]:physicsPosition().x, 4, 0.05, "the others stay put")
    freshWorld()
end)

t.case("Box2D answers to its classic names", function()
    local engine = freshWorld()
    local world = engine:getWorld()
    local def = b2BodyDef:new_local()
    def.type = b2_dynamicBody
    def.position = b2Vec2(1, 2)
    def.active = true
    local body = world:CreateBody(def)
    local box = b2PolygonShape:new_local()
    box:SetAsBox(0.5, 0.25)
    t.assert_eq(box.m_vertexCount, 4)
    t.assert_eq(box:GetVertexCount(), 4)
    t.assert_near(box:GetVertex(2).x, 0.5)
    t.expect_error(function() box:GetVertex(4) end, "the vertex index is out of range")
    local fixtureDef = b2FixtureDef:new_local()
    fixtureDef.shape = box
    fixtureDef.density = 2
    local fixture = body:CreateFixture(fixtureDef)
    t.assert_near(body:GetMass(), 1)
    t.assert_eq(fixture:GetBody(), body)

    body:SetUserData(fixture)
    t.assert_true(body:GetUserData() ~= nil)
    body:SetActive(false)
    t.assert_false(body:IsActive())
    body:SetActive(true)
    body:SetAwake(false)
    body:ApplyLinearImpulse(b2Vec2(2, 0), body:GetWorldCenter())
    t.assert_true(body:IsAwake(), "impulses wake the body")
    t.assert_near(body:GetLinearVelocity().x, 2)

    local edge = b2EdgeShape:new_local()
    edge:Set(b2Vec2(-5, 0), b2Vec2(5, 0))
    t.assert_false(edge.m_oneSided)
    local ground = world:CreateBody(b2BodyDef:new_local())
    ground:CreateFixture(edge, 0)

    local jointDef = b2RevoluteJointDef:new_local()
    jointDef:Initialize(ground, body, b2Vec2(1, 2))
    local joint = tolua.cast(world:CreateJoint(jointDef), "b2RevoluteJoint")
    t.assert_eq(joint:GetType(), e_revoluteJoint)
    t.assert_true(joint:IsActive())
    world:DrawDebugData()
    world:DestroyJoint(joint)
    t.assert_eq(world:GetJointCount(), 0)

    local triangle = b2PolygonShape:new_local()
    t.expect_error(function() triangle:Set(nil) end, "a table of b2Vec2 was expected")
    -- A script's b2Vec2 is one point: passing it with a count would read past it.
    t.expect_error(function() triangle:Set(b2Vec2(0, 0), 8) end, "error in function 'Set'")
    triangle:Set({b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(0, 1)})
    t.assert_eq(triangle.m_vertexCount, 3)
    pcall(function() triangle.m_vertexCount = 100 end)
    t.assert_eq(triangle:GetVertexCount(), 3)
    t.expect_error(function() triangle:Set({b2Vec2(0, 0), b2Vec2(1, 0)}) end, "a polygon needs 3 to 8 points")
    t.expect_error(function() triangle:Set({b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(2, 0)}) end, "has no area")
    t.expect_error(function() triangle:Set({b2Vec2(0, 0), 7, b2Vec2(0, 1)}) end, "every point must be a b2Vec2")

    local chain = b2ChainShape:new_local()
    chain:CreateChain({b2Vec2(-5, 3), b2Vec2(0, 2), b2Vec2(5, 3)})
    t.assert_eq(chain:GetChildCount(), 2)
    t.expect_error(function() chain:CreateLoop({b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(0, 1)}) end,
                   "the chain is already made")
    t.expect_error(function() b2ChainShape:new_local():CreateLoop({b2Vec2(0, 0), b2Vec2(1, 0)}) end,
                   "a loop needs 3 points or more")
    ground:CreateFixture(chain, 0)
    local node = GB2Node:createWithDynamicBody("crate", nil)
    t.expect_error(function() world:DestroyBody(node:getBody()) end, "the body belongs to a GB2Node")
    freshWorld()
end)

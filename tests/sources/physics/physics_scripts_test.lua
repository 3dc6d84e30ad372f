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
    local function ring(n)
        local points = {}
        for i = 1, n do points[i] = b2Vec2(math.cos(i * 2 * math.pi / n), math.sin(i * 2 * math.pi / n)) end
        return points
    end
    local nonagon = b2PolygonShape:new_local()
    nonagon:Set(ring(9))
    t.assert_eq(nonagon:GetVertexCount(), 9)
    t.expect_error(function() nonagon:Set(ring(10)) end, "a polygon needs 3 to 9 points")
    t.expect_error(function() triangle:Set({b2Vec2(0, 0), b2Vec2(1, 0)}) end, "a polygon needs 3 to 9 points")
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

-- A script written against the classic joint interface: soft joints by frequency and damping ratio, a rope, user data
-- on definitions. Each body is a 1 x 1 m box of density 1 (1 kg).
t.case("classic joint fields and rope joints run unchanged", function()
    local world = freshWorld():getWorld()
    local ground = world:CreateBody(b2BodyDef:new_local())
    local function box(x, y)
        local def = b2BodyDef:new_local()
        def.type = b2_dynamicBody
        def.position = b2Vec2(x, y)
        local body = world:CreateBody(def)
        local shape = b2PolygonShape:new_local()
        shape:SetAsBox(0.5, 0.5)
        body:CreateFixture(shape, 1)
        return body
    end
    local function run(seconds)
        for _ = 1, seconds * 60 do world:Step(1 / 60, 8, 3) end
    end

    -- A rope 3 m long from (0, 10): slack at first, the box falls until the rope holds it 3 m below.
    local hanging = box(0, 9)
    local ropeDef = b2RopeJointDef:new_local()
    ropeDef.bodyA, ropeDef.bodyB = ground, hanging
    ropeDef.localAnchorA = b2Vec2(0, 10)
    ropeDef.localAnchorB = b2Vec2(0, 0)
    ropeDef.maxLength = 3
    local rope = tolua.cast(world:CreateJoint(ropeDef), "b2RopeJoint")
    t.assert_eq(rope:GetLimitState(), e_inactiveLimit, "slack")

    -- A spring of 2 Hz holding a box 2 m below (5, 10): it sags by m g / k, about 6 cm.
    local sprung = box(5, 8)
    local springDef = b2DistanceJointDef:new_local()
    springDef:Initialize(ground, sprung, b2Vec2(5, 10), b2Vec2(5, 8))
    springDef.frequencyHz = 2
    springDef.dampingRatio = 0.5
    local spring = tolua.cast(world:CreateJoint(springDef), "b2DistanceJoint")
    t.assert_near(spring:GetFrequency(), 2, 1e-3)
    t.assert_near(spring:GetDampingRatio(), 0.5, 1e-3)
    t.assert_near(spring:GetStiffness(), (2 * math.pi * 2) ^ 2, 1e-2)

    -- A rod set up field by field, without Initialize: rigid at its length.
    local held = box(10, 8)
    local rodDef = b2DistanceJointDef:new_local()
    rodDef.bodyA, rodDef.bodyB = ground, held
    rodDef.localAnchorA = b2Vec2(10, 10)
    rodDef.length = 2
    local rod = tolua.cast(world:CreateJoint(rodDef), "b2DistanceJoint")

    run(3)
    t.assert_near(hanging:GetPosition().y, 7, 0.02, "the rope holds the box at its length")
    t.assert_eq(rope:GetLimitState(), e_atUpperLimit)
    t.assert_eq(rope:GetType(), e_distanceJoint)
    t.assert_near(spring:GetCurrentLength(), 2 + 10 / spring:GetStiffness(), 0.01, "the spring sags")
    t.assert_near(rod:GetCurrentLength(), 2, 0.01, "the rod does not")
    spring:SetFrequency(0)
    sprung:SetAwake(true)
    run(2)
    t.assert_near(spring:GetCurrentLength(), 2, 0.01, "a frequency of 0 makes the spring a rod")

    -- Classic defaults: the mouse joint pulls at 5 Hz, the wheel's spring is 2 Hz; both with a ratio of 0.7.
    local mouseDef = b2MouseJointDef:new_local()
    mouseDef.bodyA, mouseDef.bodyB = ground, held
    mouseDef.target = b2Vec2(10, 8)
    mouseDef.maxForce = 100
    local mouse = tolua.cast(world:CreateJoint(mouseDef), "b2MouseJoint")
    t.assert_near(mouse:GetFrequency(), 5, 1e-3)
    t.assert_near(mouse:GetDampingRatio(), 0.7, 1e-3)
    mouse:SetDampingRatio(0.2)
    t.assert_near(mouse:GetDampingRatio(), 0.2, 1e-3)
    t.assert_near(mouse:GetFrequency(), 5, 1e-3)

    local wheelDef = b2WheelJointDef:new_local()
    wheelDef:Initialize(hanging, sprung, b2Vec2(2, 8), b2Vec2(0, 1))
    local wheel = tolua.cast(world:CreateJoint(wheelDef), "b2WheelJoint")
    t.assert_near(wheel:GetSpringFrequencyHz(), 2, 1e-3)
    t.assert_near(wheel:GetSpringDampingRatio(), 0.7, 1e-3)
    wheel:SetSpringFrequencyHz(3)
    t.assert_near(wheel:GetSpringFrequencyHz(), 3, 1e-3)

    -- The weld's frequency softens its angle: b2AngularStiffness on the bodies' inertia.
    local weldDef = b2WeldJointDef:new_local()
    weldDef:Initialize(hanging, held, b2Vec2(5, 7))
    weldDef.frequencyHz = 4
    weldDef.dampingRatio = 0.3
    local weld = tolua.cast(world:CreateJoint(weldDef), "b2WeldJoint")
    t.assert_near(weld:GetFrequency(), 4, 1e-3)
    t.assert_near(weld:GetDampingRatio(), 0.3, 1e-3)

    -- Definitions set the new way keep what they say.
    local pullDef = b2MouseJointDef:new_local()
    pullDef.bodyA, pullDef.bodyB = ground, sprung
    pullDef.target = b2Vec2(5, 8)
    pullDef.stiffness = 123
    t.assert_near(tolua.cast(world:CreateJoint(pullDef), "b2MouseJoint"):GetStiffness(), 123)

    -- User data given to definitions is what the made objects hold.
    local marker = b2Vec2(1, 1)
    local bodyDef = b2BodyDef:new_local()
    bodyDef.userData = marker
    local marked = world:CreateBody(bodyDef)
    t.assert_true(marked:GetUserData() ~= nil)
    t.assert_eq(marked:GetUserData(), bodyDef.userData)
    local fixtureDef = b2FixtureDef:new_local()
    fixtureDef.shape = b2CircleShape:new_local()
    fixtureDef.userData = bodyDef.userData
    t.assert_eq(marked:CreateFixture(fixtureDef):GetUserData(), bodyDef.userData)
    ropeDef.userData = bodyDef.userData
    t.assert_eq(world:CreateJoint(ropeDef):GetUserData(), bodyDef.userData)
    freshWorld()
end)

t.case("definitions and values Box2D would stop on are script errors", function()
    local world = freshWorld():getWorld()
    local ground = world:CreateBody(b2BodyDef:new_local())
    local def = b2BodyDef:new_local()
    def.type = b2_dynamicBody
    local body = world:CreateBody(def)
    local same = b2RopeJointDef:new_local()
    same.bodyA, same.bodyB = body, body
    local plain = b2JointDef:new_local()
    plain.bodyA, plain.bodyB = ground, body
    local gear = b2GearJointDef:new_local()
    gear.bodyA, gear.bodyB = ground, body
    local pulley = b2PulleyJointDef:new_local()
    pulley.bodyA, pulley.bodyB = ground, body
    pulley.ratio = 0
    local slider = b2PrismaticJointDef:new_local()
    slider:Initialize(ground, body, b2Vec2(0, 0), b2Vec2(1, 0))
    slider.lowerTranslation, slider.upperTranslation = 1, -1
    local nan = b2BodyDef:new_local()
    nan.position = b2Vec2(0 / 0, 0)
    local damped = b2BodyDef:new_local()
    damped.linearDamping = -1
    t.expect_error(function() world:CreateBody(nan) end, "not a finite number")
    t.expect_error(function() world:CreateBody(damped) end, "damping must be a finite number of 0 or more")
    local cases = {
        {same, "a joint needs two different bodies"},
        {plain, "the definition is not one of the joint definitions"},
        {gear, "a gear joint needs joint1 and joint2"},
        {pulley, "a pulley joint needs a ratio above 0"},
        {slider, "the lower translation is above the upper one"},
    }
    for _, case in ipairs(cases) do
        t.expect_error(function() world:CreateJoint(case[1]) end, case[2])
    end
    t.assert_eq(world:GetJointCount(), 0)

    local circle = b2CircleShape:new_local()
    circle.m_radius = 0.5
    local fixture = body:CreateFixture(circle, 1)
    local chain = b2ChainShape:new_local()
    chain:CreateChain({b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(2, 1)})
    local hinge = b2RevoluteJointDef:new_local()
    hinge:Initialize(ground, body, b2Vec2(0, 0))
    local revolute = tolua.cast(world:CreateJoint(hinge), "b2RevoluteJoint")
    local frictionDef = b2FrictionJointDef:new_local()
    frictionDef:Initialize(ground, body, b2Vec2(0, 0))
    local friction = tolua.cast(world:CreateJoint(frictionDef), "b2FrictionJoint")
    local refused = {
        {function() fixture:SetDensity(-1) end, "the value must be a finite number of 0 or more"},
        {function() fixture:GetAABB(1) end, "the child index is out of range"},
        {function() chain:GetChildEdge(b2EdgeShape:new_local(), 2) end, "the child index is out of range"},
        {function() revolute:SetLimits(1, -1) end, "the lower limit is above the upper one"},
        {function() friction:SetMaxForce(0 / 0) end, "the value must be a finite number of 0 or more"},
        {function() friction:SetMaxTorque(-2) end, "the value must be a finite number of 0 or more"},
    }
    for _, case in ipairs(refused) do t.expect_error(case[1], case[2]) end
    local box = b2PolygonShape:new_local()
    box:SetAsBox(1, 1)
    box.m_vertexCount = 100
    t.assert_eq(box:GetVertexCount(), 4, "the vertex count is read-only")
    local massData = b2MassData:new_local()
    massData.mass = 2
    massData.center = b2Vec2(1, 0)
    massData.I = 1
    t.expect_error(function() body:SetMassData(massData) end, "the rotational inertia must exceed mass x |center|^2")
    massData.I = 3
    body:SetMassData(massData)
    t.assert_near(body:GetInertia(), 3)
    revolute:SetLimits(-1, 1)
    t.assert_near(revolute:GetUpperLimit(), 1)
    fixture:SetDensity(2)
    t.assert_near(fixture:GetDensity(), 2)
    freshWorld()
end)

t.case("setBody refuses a body another node owns, and replacing a node's own body", function()
    local world = freshWorld():getWorld()
    local owner = GB2Node:createWithDynamicBody("crate", nil)
    local bare = GB2Node:create()
    local borrower = GB2Node:create()
    bare:retain()
    borrower:retain()
    t.expect_error(function() bare:setBody(owner:getBody()) end, "the body belongs to another node")
    t.expect_error(function() owner:setBody(nil) end, "the node has a body of its own")
    local free = world:CreateBody(b2BodyDef:new_local())
    borrower:setBody(free)
    t.assert_eq(borrower:getBody(), free)
    bare:destroyBody()
    t.assert_true(owner:getBody() ~= nil, "the owner keeps its body")
    t.assert_eq(owner:getBody():GetType(), b2_dynamicBody)
    owner:destroyBody()
    t.assert_eq(world:GetBodyCount(), 1)
    bare:release()
    borrower:release()
    freshWorld()
end)

t.case("operations that need a body or a loaded shape are script errors without one", function()
    freshWorld()
    local bare = GB2Node:create()
    local v = b2Vec2(1, 1)
    local calls = {
        setBodyType = function() bare:setBodyType(b2_dynamicBody) end,
        setDynamicBody = function() bare:setDynamicBody("crate", v) end,
        setCCPosition = function() bare:setCCPosition(ccp(1, 1)) end,
        physicsPosition = function() bare:physicsPosition() end,
        setTransform = function() bare:setTransform(v, 0) end,
        angle = function() bare:angle() end,
        mass = function() bare:mass() end,
        applyForce = function() bare:applyForce(v, v) end,
        setLinearVelocity = function() bare:setLinearVelocity(v) end,
        setFixedRotation = function() bare:setFixedRotation(true) end,
    }
    for name, call in pairs(calls) do
        t.expect_error(call, 'failed check "_body" in ' .. name .. ": the node has no body")
    end
    local cache = GB2ShapeCache:sharedGB2ShapeCache()
    local body = GB2Node:createWithDynamicBody("crate", nil):getBody()
    local unknown = 'failed check "pos != shapeObjects.end()" in '
    t.expect_error(function() cache:anchorPointForShape("no-such-shape") end,
                   unknown .. "anchorPointForShape: shape 'no-such-shape'")
    t.expect_error(function() cache:addFixturesToBody(body, "no-such-shape") end,
                   unknown .. "addFixturesToBody: shape 'no-such-shape'")
    t.assert_near(cache:anchorPointForShape("crate").x, 0.5)
    freshWorld()
end)

t.case("a world a script deletes lets go of what is on it first, and not while it is locked", function()
    freshWorld()
    local world = b2World:new(b2Vec2(0, -10))
    local shape = b2PolygonShape:new_local()
    shape:SetAsBox(1, 1)
    local node = GB2Node:create()
    node:retain()
    node:setBody(world:CreateBody(b2BodyDef:new_local()))
    node:getBody():CreateFixture(shape, 1)
    local layer = GB2DebugDrawLayer:create(world, 32)
    layer:retain()

    local refusal
    local query = GB2QueryCallback:new_local()
    query:registerScriptHandler(function()
        refusal = select(2, pcall(function() world:delete() end))
        return false
    end)
    world:QueryAABB(query, GB2Util:newAABB(b2Vec2(0, 0), 2))
    t.assert_true(refusal ~= nil and refusal:find("error in function 'delete': the world is locked", 1, true) ~= nil,
                  tostring(refusal))

    world:delete()
    t.assert_eq(node:getBody(), nil)
    t.assert_eq(layer:getWorld(), nil)
    node:release()
    layer:release()
    freshWorld()
end)

t.case("a world or listener handed to the engine is the engine's to delete", function()
    local engine = GB2Engine:sharedInstance()
    engine:deleteWorld()
    local world = b2World:new(b2Vec2(0, 0))
    engine:setWorld(world)
    t.expect_error(function() world:delete() end, "the script holds no reference to this object")
    local listener = GB2WorldContactListener:new()
    engine:setWorldContactListener(listener)
    t.expect_error(function() listener:delete() end, "the script holds no reference to this object")
    freshWorld()
end)

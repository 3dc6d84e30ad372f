-- 1,000 dynamic 0.5 m boxes dropped on a static ground between two walls, stepped BENCH_STEPS times by the frame's
-- 1/60 s through the shared GB2Engine (8 velocity and 3 position iterations) with node sync; the display nodes draw
-- nothing. With BENCH_CALLBACK=1 a script function is registered for the begin contacts of box and ground and of
-- box and box. Prints "BENCH step_ms <ms> calls <n>": wall time of the engine's update alone, per step.
local socket = require("socket")

local STEPS = tonumber(os.getenv("BENCH_STEPS")) or 600
local CALLBACK = os.getenv("BENCH_CALLBACK") == "1"
local BOXES = 1000

local engine = GB2Engine:sharedInstance()
engine:setHandleMode(GB2HandleMode_Default)
engine:setGravity(b2Vec2(0, -10))
engine:setVelocityIterations(8)
engine:setPositionIterations(3)

local scene = CCScene:create()
local layer = CCLayer:create()
scene:addChild(layer)

local function staticBox(cx, cy, hx, hy)
    local node = GB2Node:createWithStaticBody(nil, CCNode:create())
    node:setName("Ground")
    node:addBoxFrom(b2Vec2(cx, cy), b2Vec2(cx + hx, cy + hy))
    node:setParent(layer)
end

staticBox(0, -0.5, 20, 0.5)
staticBox(-20.5, 20, 0.5, 20)
staticBox(20.5, 20, 0.5, 20)
local shape = b2PolygonShape:new()
shape:SetAsBox(0.25, 0.25)
local fixture = b2FixtureDef:new()
fixture.shape = shape
fixture.density = 1
fixture.friction = 0.5
for i = 0, BOXES - 1 do
    local box = GB2Node:createWithDynamicBody(nil, CCNode:create())
    box:setName("Box")
    box:createFixture(fixture)
    box:setPhysicsPosition(b2Vec2(-19 + (i % 50) * 0.76, 1 + math.floor(i / 50) * 0.76 + (i % 7) * 0.01))
    box:setParent(layer)
end

local calls = 0
if CALLBACK then
    local probe = GB2Node:create()
    probe:setName("Box")
    local function count() calls = calls + 1 end
    probe:registerScriptHandlerContact(GB2Event_ContactBegin, "Ground", count)
    probe:registerScriptHandlerContact(GB2Event_ContactBegin, "Box", count)
end

-- The engine updates at priority 0, scheduled when it was created above; these two bracket it.
local steps, spent, started = 0, 0, 0
local before, after = CCNode:create(), CCNode:create()
scene:addChild(before)
scene:addChild(after)
before:scheduleUpdateWithPriorityLua(function() started = socket.gettime() end, -1)
after:scheduleUpdateWithPriorityLua(function()
    spent = spent + socket.gettime() - started
    steps = steps + 1
    if steps == STEPS then
        io.write(string.format("BENCH step_ms %.4f calls %d\n", spent * 1000 / STEPS, calls))
        io.stdout:flush()
        os.exit(0)
    end
end, 1)
CCDirector:sharedDirector():runWithScene(scene)

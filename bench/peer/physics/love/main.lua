-- 1,000 dynamic 0.5 m boxes dropped on a static ground between two walls, stepped BENCH_STEPS times by 1/60 s
-- (8 velocity and 3 position iterations), nothing drawn. With BENCH_CALLBACK=1 a script function is called for
-- every contact that begins. Prints "BENCH step_ms <ms> calls <n>": wall time of the steps alone, per step.
local STEPS = tonumber(os.getenv("BENCH_STEPS")) or 600
local CALLBACK = os.getenv("BENCH_CALLBACK") == "1"
local BOXES = 1000
local RATIO = 32

local world
local calls = 0
local steps, spent = 0, 0

local function staticBox(cx, cy, hx, hy)
    local body = love.physics.newBody(world, cx * RATIO, cy * RATIO, "static")
    love.physics.newFixture(body, love.physics.newRectangleShape(hx * 2 * RATIO, hy * 2 * RATIO), 0)
end

function love.load()
    love.physics.setMeter(RATIO)
    world = love.physics.newWorld(0, -10 * RATIO, true)
    staticBox(0, -0.5, 20, 0.5)
    staticBox(-20.5, 20, 0.5, 20)
    staticBox(20.5, 20, 0.5, 20)
    local shape = love.physics.newRectangleShape(0.5 * RATIO, 0.5 * RATIO)
    for i = 0, BOXES - 1 do
        local x = -19 + (i % 50) * 0.76
        local y = 1 + math.floor(i / 50) * 0.76 + (i % 7) * 0.01
        local body = love.physics.newBody(world, x * RATIO, y * RATIO, "dynamic")
        love.physics.newFixture(body, shape, 1):setFriction(0.5)
    end
    if CALLBACK then
        world:setCallbacks(function() calls = calls + 1 end)
    end
end

function love.update()
    local started = love.timer.getTime()
    world:update(1 / 60)
    spent = spent + love.timer.getTime() - started
    steps = steps + 1
    if steps == STEPS then
        io.write(string.format("BENCH step_ms %.4f calls %d\n", spent * 1000 / STEPS, calls))
        io.stdout:flush()
        love.event.quit(0)
    end
end

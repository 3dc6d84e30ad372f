-- N textured 32x32 sprites drawn every frame; with BENCH_MOVE=1 each is moved by the script every frame first.
-- Prints "BENCH frame_ms <ms>": wall time per frame over BENCH_FRAMES frames after a warm-up.
local N = tonumber(os.getenv("BENCH_N")) or 2000
local FRAMES = tonumber(os.getenv("BENCH_FRAMES")) or 300
local MOVE = os.getenv("BENCH_MOVE") == "1"
local WARMUP = 10
local WIDTH, HEIGHT = 960, 640

local image
local xs, ys, vxs, vys = {}, {}, {}, {}
local frame, started = 0, 0

function love.load()
    image = love.graphics.newImage("sprite.png")
    math.randomseed(7)
    for i = 1, N do
        xs[i], ys[i] = math.random() * WIDTH, math.random() * HEIGHT
        vxs[i], vys[i] = (math.random() - 0.5) * 240, (math.random() - 0.5) * 240
    end
end

local function move(dt)
    for i = 1, N do
        local x, y = xs[i] + vxs[i] * dt, ys[i] + vys[i] * dt
        if x < 0 or x > WIDTH then vxs[i] = -vxs[i] end
        if y < 0 or y > HEIGHT then vys[i] = -vys[i] end
        xs[i], ys[i] = x, y
    end
end

function love.update()
    frame = frame + 1
    if frame == WARMUP then started = love.timer.getTime() end
    if frame == WARMUP + FRAMES then
        io.write(string.format("BENCH frame_ms %.4f\n", (love.timer.getTime() - started) * 1000 / FRAMES))
        io.stdout:flush()
        love.event.quit(0)
    end
    if MOVE then move(1 / 60) end
end

function love.draw()
    local draw = love.graphics.draw
    for i = 1, N do draw(image, xs[i], ys[i], 0, 1, 1, 16, 16) end
end

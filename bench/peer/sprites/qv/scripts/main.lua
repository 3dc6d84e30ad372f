-- N textured 32x32 sprites in one layer; with BENCH_MOVE=1 each is moved by the script every frame.
-- Prints "BENCH frame_ms <ms>": wall time per frame over BENCH_FRAMES frames after a warm-up.
local socket = require("socket")

local N = tonumber(os.getenv("BENCH_N")) or 2000
local FRAMES = tonumber(os.getenv("BENCH_FRAMES")) or 300
local MOVE = os.getenv("BENCH_MOVE") == "1"
local WARMUP = 10
local WIDTH, HEIGHT = 960, 640

local scene = CCScene:create()
local layer = CCLayer:create()
scene:addChild(layer)
local texture = CCTextureCache:sharedTextureCache():addImage("res/sprite.png")
local sprites, xs, ys, vxs, vys = {}, {}, {}, {}, {}
math.randomseed(7)
for i = 1, N do
    xs[i], ys[i] = math.random() * WIDTH, math.random() * HEIGHT
    vxs[i], vys[i] = (math.random() - 0.5) * 240, (math.random() - 0.5) * 240
    local sprite = CCSprite:createWithTexture(texture)
    sprite:setPosition(xs[i], ys[i])
    layer:addChild(sprite)
    sprites[i] = sprite
end

local function move(dt)
    for i = 1, N do
        local x, y = xs[i] + vxs[i] * dt, ys[i] + vys[i] * dt
        if x < 0 or x > WIDTH then vxs[i] = -vxs[i] end
        if y < 0 or y > HEIGHT then vys[i] = -vys[i] end
        xs[i], ys[i] = x, y
        sprites[i]:setPosition(x, y)
    end
end

local frame, started = 0, 0
layer:scheduleUpdateWithPriorityLua(function(dt)
    frame = frame + 1
    if frame == WARMUP then started = socket.gettime() end
    if frame == WARMUP + FRAMES then
        io.write(string.format("BENCH frame_ms %.4f\n", (socket.gettime() - started) * 1000 / FRAMES))
        io.stdout:flush()
        os.exit(0)
    end
    if MOVE then move(1 / 60) end
end, 0)
CCDirector:sharedDirector():runWithScene(scene)

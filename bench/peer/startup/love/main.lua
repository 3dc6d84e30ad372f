-- A minimal project: one sprite on the screen. Once the first frame with it has been presented, the next update
-- prints "BENCH first_frame" and quits; the runner times the line from the process start and reads the peak memory.
local image
local frame = 0

function love.load()
    image = love.graphics.newImage("sprite.png")
end

function love.update()
    frame = frame + 1
    if frame == 2 then
        io.write("BENCH first_frame\n")
        io.stdout:flush()
        love.event.quit(0)
    end
end

function love.draw()
    love.graphics.draw(image, 480, 320, 0, 1, 1, 16, 16)
end

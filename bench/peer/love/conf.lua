-- Shared by every peer project (the runner copies it in): the window of our player, no vertical sync, no audio
-- device (our player opens none headless).
function love.conf(t)
    t.window.width = 960
    t.window.height = 640
    t.window.vsync = 0
    t.window.title = "bench"
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
end

-- The stock frame loop without its 1 ms sleep per frame: events, update, clear, draw, present.
function love.run()
    if love.load then love.load(love.arg.parseGameArguments(arg), arg) end
    love.timer.step()
    return function()
        love.event.pump()
        for name, a in love.event.poll() do
            if name == "quit" then return a or 0 end
        end
        local dt = love.timer.step()
        if love.update then love.update(dt) end
        love.graphics.origin()
        love.graphics.clear(love.graphics.getBackgroundColor())
        if love.draw then love.draw() end
        love.graphics.present()
    end
end

-- Schedules a function and never shows a scene: the frame loop still runs the scheduler from the first frame.
local ticks = 0
CCDirector:sharedDirector():getScheduler():scheduleScriptFunc(function()
    ticks = ticks + 1
    if ticks == 5 then
        print("sceneless-project: ticked " .. ticks .. " times before any scene")
        os.exit(7)
    end
end, 0, false)

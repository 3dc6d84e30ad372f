-- Rewrites itself on its third tick, as an editor saving the file would; the player (--watch) then starts the game
-- again, and the new main script ends the run with code 5.
local ticks = 0
CCDirector:sharedDirector():getScheduler():scheduleScriptFunc(function()
    ticks = ticks + 1
    if ticks ~= 3 then return end
    print("reload-good-project: the first version ran")
    local file = assert(io.open(__LUA_STARTUP_FILE__, "w"))
    file:write('print("reload-good-project: the second version runs in the same process")\nos.exit(5)\n')
    file:close()
end, 0, false)

-- Rewrites itself on its third tick into a script that fails: with --watch the player keeps running after the reload,
-- showing the error, instead of ending at once.
local ticks = 0
CCDirector:sharedDirector():getScheduler():scheduleScriptFunc(function()
    ticks = ticks + 1
    if ticks ~= 3 then return end
    print("reload-error-project: the first version ran")
    local file = assert(io.open(__LUA_STARTUP_FILE__, "w"))
    file:write('error("broken by the second version")\n')
    file:close()
end, 0, false)

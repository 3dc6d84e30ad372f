-- Replaces the error handler with a value that is no function, then a per-frame update fails at its second frame:
-- the error is still logged and the player's exit code still reports it.
__G__TRACKBACK__ = 1
local frames = 0
local scene = CCScene:create()
scene:scheduleUpdateWithPriorityLua(function()
    frames = frames + 1
    if frames == 2 then error("update failed at frame 2") end
end, 0)
CCDirector:sharedDirector():runWithScene(scene)

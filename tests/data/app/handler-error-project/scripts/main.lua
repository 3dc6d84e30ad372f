-- Launches fine, then a per-frame update fails once at its second frame; the game keeps running.
local frames = 0
local scene = CCScene:create()
scene:scheduleUpdateWithPriorityLua(function()
    frames = frames + 1
    if frames == 2 then
        local broken = nil
        return broken.field
    end
end, 0)
CCDirector:sharedDirector():runWithScene(scene)

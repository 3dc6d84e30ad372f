-- A minimal project: one sprite on the screen. Once the first frame with it has been presented, the next update
-- prints "BENCH first_frame" and quits; the runner times the line from the process start and reads the peak memory.
-- The scene enters during the first frame, after that frame's updates ran, so its first update is the second frame's.
-- The framework archive the runner packs is preloaded at launch; requiring it runs its modules.
local qv = require("qv")
assert(qv.display, "the framework archive was not loaded")
local scene = CCScene:create()
local sprite = CCSprite:create("res/sprite.png")
sprite:setPosition(480, 320)
scene:addChild(sprite)
local frame = 0
scene:scheduleUpdateWithPriorityLua(function()
    frame = frame + 1
    if frame == 1 then
        io.write("BENCH first_frame\n")
        io.stdout:flush()
        os.exit(0)
    end
end, 0)
CCDirector:sharedDirector():runWithScene(scene)

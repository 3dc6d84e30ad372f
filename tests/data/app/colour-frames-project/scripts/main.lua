-- A red screen that turns blue at its tenth update.
local scene = CCScene:create()
local layer = CCLayerColor:create(ccc4(255, 0, 0, 255))
scene:addChild(layer)
local updates = 0
scene:scheduleUpdateWithPriorityLua(function()
    updates = updates + 1
    if updates == 10 then layer:setColor(ccc3(0, 0, 255)) end
end, 0)
CCDirector:sharedDirector():runWithScene(scene)

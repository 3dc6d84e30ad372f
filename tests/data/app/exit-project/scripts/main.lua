-- Ends the game from inside a frame: the third per-frame update calls os.exit(3). The player then terminates the
-- application, which an observer reports.
local frames = 0
local scene = CCScene:create()
CCNotificationCenter:sharedNotificationCenter():registerScriptObserver(scene, function(name)
    print("exit-project: " .. name)
end, "APP_WILL_TERMINATE")
scene:scheduleUpdateWithPriorityLua(function()
    frames = frames + 1
    if frames == 3 then
        print("exit-project: leaving at frame " .. frames)
        os.exit(3)
        print("exit-project: still running after os.exit")
    end
end, 0)
CCDirector:sharedDirector():runWithScene(scene)

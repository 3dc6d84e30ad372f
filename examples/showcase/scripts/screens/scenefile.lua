-- A screen read from a scene file (res/scenes/controls.scene): a button that plays a sound, a slider whose value
-- shows beside it, an edit box, and a tile that flies in as the file's auto-play sequence and then spins for ever
-- (a sequence chained to itself). The line at the bottom names each sequence as it completes. Music plays while the
-- screen is shown. The white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local SCENE = "res/scenes/controls.scene"
local MUSIC = "res/snd/showcase_loop.wav"
local TAP = "res/snd/showcase_tap.wav"

local screen = {title = "A screen from a scene file", colour = {150, 90, 170}}

local function label(text, size, x, y)
    local node = CCLabelTTF:create(text, "", size)
    node:setPosition(x, y)
    return node
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({30, 24, 40}, width, height)
    local audio = SimpleAudioEngine:sharedEngine()

    local reader = CCBReader:create()
    local root = reader:readNodeGraphFromFile(SCENE)
    local status = label("", 20, width * 0.5, height * 0.06)
    layer:addChild(status, 2)
    if not root then
        status:setString("cannot read " .. SCENE .. " (see the log)")
    else
        layer:addChild(root, 1)
        local manager = reader:getAnimationManager()
        manager:setAnimationCompletedCallback(function(m)
            status:setString("sequence completed: " .. m:getLastCompletedSequenceName())
        end)

        local button = tolua.cast(root:getChildByTag(1), "CCControlButton")
        button:registerControlEventHandler(function() audio:playEffect(TAP) end, kCCControlEventTouchUpInside)

        local slider = tolua.cast(root:getChildByTag(2), "CCControlSlider")
        local value = label(string.format("%.0f", slider:getValue()), 22, slider:getPositionX() + 150,
                            slider:getPositionY())
        root:addChild(value)
        slider:registerControlEventHandler(function(sender)
            value:setString(string.format("%.0f", sender:getValue()))
        end, kCCControlEventValueChanged)

        local box = tolua.cast(root:getChildByTag(3), "CCEditBox")
        local typed = label("", 20, box:getPositionX(), box:getPositionY() - 44)
        root:addChild(typed)
        box:registerScriptEditBoxHandler(function(sender, event)
            if event == kCCEditBoxEventEnded then typed:setString("typed: " .. sender:getText()) end
        end)
    end

    audio:playBackgroundMusic(MUSIC, true)
    layer:registerScriptHandler(function(event)
        if event == "exit" then audio:stopBackgroundMusic() end
    end)

    display.backSquare(layer, back)
    return layer
end

return screen

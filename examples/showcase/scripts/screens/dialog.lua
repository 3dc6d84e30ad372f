-- A dialog read from a scene file whose buttons talk to this script through the message bus: each button sends a
-- numbered message (GameMessageManager:sendMessageToLua), and the one game message handler below opens the dialog,
-- makes it modal by shifting its touch priorities in front of the screen's, and closes it again. The sound buttons,
-- the check box and the close button are the game's own scene-file classes (docs/scene-files.md). The white square
-- in the top-left corner goes back to the menu.
local display = require("qv.display")

local SCREEN = "res/scenes/dialog_screen.scene"

local MSG_OPEN, MSG_YES, MSG_NO, MSG_CLOSE, MSG_CHECK = 1, 2, 3, 4, 5
local MODAL_SHIFT = -1000

local screen = {title = "A dialog over the message bus", colour = {70, 120, 170}}

local function send(id)
    return function(sender) GameMessageManager:sendMessageToLua(id, sender) end
end

local function control(root, tag)
    return tolua.cast(root:getChildByTag(tag), "CCControlButton")
end

local function onTapInside(button, id)
    button:registerControlEventHandler(send(id), kCCControlEventTouchUpInside)
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 30, 44}, width, height)
    local root = CCBReader:create():readNodeGraphFromFile(SCREEN)
    if not root then
        local message = CCLabelTTF:create("cannot read " .. SCREEN .. " (see the log)", "", 20)
        message:setPosition(width * 0.5, height * 0.5)
        layer:addChild(message)
        display.backSquare(layer, back)
        return layer
    end
    layer:addChild(root)
    local status = tolua.cast(root:getChildByTag(2), "CCLabelTTF")
    local config = tolua.cast(root:getChildByTag(3), "CCLabelTTF"):getString()
    local dialogFile = config:match("dialog=(%S+)")
    local dialog
    local remember = false

    local function close(text)
        GameMessageManager:changeAllLayerTouchPriority(-MODAL_SHIFT, dialog, false)
        dialog:removeFromParentAndCleanup(true)
        dialog = nil
        status:setString(text .. (remember and " (ask again)" or ""))
    end

    local handlers = {
        [MSG_OPEN] = function()
            if dialog then return end
            dialog = CCBReader:create():readNodeGraphFromFile(dialogFile)
            if not dialog then
                status:setString("cannot read " .. dialogFile)
                return
            end
            layer:addChild(dialog, 3)
            local panel = dialog:getChildByTag(10)
            local row = panel:getChildByTag(15)
            onTapInside(control(row, 11), MSG_YES)
            onTapInside(control(row, 12), MSG_NO)
            onTapInside(control(panel, 13), MSG_CHECK)
            onTapInside(control(panel, 14), MSG_CLOSE)
            -- In front of the screen's own button, which still lies under the dialog.
            GameMessageManager:changeAllLayerTouchPriority(MODAL_SHIFT, dialog, false)
            status:setString("the dialog is open")
        end,
        [MSG_YES] = function() close("you chose yes") end,
        [MSG_NO] = function() close("you chose no") end,
        [MSG_CLOSE] = function() close("closed without a choice") end,
        [MSG_CHECK] = function() remember = not remember end,
    }
    local bus = GameMessageManager:getInstance()
    bus:registerGameMessageHandler(function(msg)
        local handle = handlers[msg:getMsgId()]
        GameMessageManager:returnMessage(msg)
        if handle then handle() end
    end)
    onTapInside(control(root, 1), MSG_OPEN)
    layer:registerScriptHandler(function(event)
        if event == "exit" then bus:unregisterGameMessageHandler() end
    end)

    display.backSquare(layer, back)
    return layer
end

return screen

-- The game-server codec: signs a request with NetWriter (it is shown, not sent) and decodes the response shipped in
-- res/net/server_response.bin with NetReader. Music loops while the screen is open; a tap plays a sound, and a tap
-- on the white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local MUSIC = "res/snd/showcase_loop.wav"
local TAP = "res/snd/showcase_tap.wav"

local screen = {title = "Game server codec", colour = {70, 140, 230}}

local function signedRequest()
    local writer = NetWriter:getInstance()
    writer:setUrl("https://game.example.invalid/api")
    writer:setCounter(1)
    writer:setSessionID("showcase")
    writer:setActionId(1001)
    writer:setServerId(1)
    writer:writeInt32("level", 12)
    writer:writeString("name", "Showcase player")
    return writer:createPostData()
end

local function readFile(name)
    local file = io.open(CCFileUtils:sharedFileUtils():fullPathForFilename(name), "rb")
    if not file then return nil end
    local bytes = file:read("*a")
    file:close()
    return bytes
end

-- The response's fields as lines of text; nil and a reason when it does not decode.
local function decodedResponse()
    local bytes = readFile("res/net/server_response.bin")
    local reader = NetReader:getInstance()
    if not bytes or not reader:pushNetDataStream(bytes) then return nil, "the response file does not decode" end
    local lines = {
        "result " .. reader:getResult() .. ", action " .. reader:getActionID() .. ", server time " .. reader:getStime(),
    }
    if reader:readBegin() then
        local level, name = reader:readInt(), reader:readSTRING()
        local gold, gems = 0, 0
        if reader:readBegin() then gold, gems = reader:readInt(), reader:readInt() end
        reader:readEnd()
        local uid = reader:readInt64():str()
        lines[#lines + 1] = name .. ", level " .. level .. ", user " .. uid
        lines[#lines + 1] = "gold " .. gold .. ", gems " .. gems
    end
    reader:readEnd()
    local items = {}
    for _ = 1, reader:readInt() do
        if reader:readBegin() then items[#items + 1] = reader:readInt() .. " " .. reader:readSTRING() end
        reader:readEnd()
    end
    lines[#lines + 1] = "items: " .. table.concat(items, ", ")
    return lines
end

-- Text where the engine has labels; otherwise a bar per line, and the lines go to the log.
local function addLine(layer, text, x, y, width)
    if CCLabelTTF and CCLabelTTF.create then
        local label = CCLabelTTF:create(text, "", 14)
        label:setAnchorPoint(ccp(0, 0.5))
        label:setPosition(x, y)
        layer:addChild(label)
    else
        local bar = display.colorLayer({90, 190, 120}, math.min(width, 8 * #text), 14)
        bar:setPosition(x, y - 7)
        layer:addChild(bar)
    end
    print("server screen: " .. text)
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)

    local url = signedRequest()
    local lines = {"signed request: " .. url:sub(1, 40) .. "..."}
    local decoded, reason = decodedResponse()
    for _, line in ipairs(decoded or {reason}) do lines[#lines + 1] = line end
    for i, line in ipairs(lines) do addLine(layer, line, 24, height - 90 - i * 28, width - 48) end

    local audio = SimpleAudioEngine:sharedEngine()
    audio:playBackgroundMusic(MUSIC, true)
    layer:registerScriptHandler(function(event)
        if event == "exit" then audio:stopBackgroundMusic() end
    end)
    display.backSquare(layer, function()
        audio:playEffect(TAP)
        back()
    end, function() return "sound" end, function() audio:playEffect(TAP) end)
    return layer
end

return screen

-- GIF playback: a hopping ball played by CacheGif (every frame a cached texture) and a turning wheel played by
-- InstantGif (one texture redrawn as the frames change), each shown three times larger. A tap on the white square in
-- the top-left corner goes back to the menu.
local display = require("qv.display")

local SCALE = 3

local screen = {title = "GIF playback", colour = {240, 180, 60}}

-- GIF files are opened as given, so the resource name is resolved first.
local function resource(name)
    return CCFileUtils:sharedFileUtils():fullPathForFilename(name)
end

local function caption(layer, text, x, y)
    if CCLabelTTF and CCLabelTTF.create then
        local label = CCLabelTTF:create(text, "", 16)
        label:setPosition(x, y)
        layer:addChild(label)
    end
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)

    local players = {
        {"CacheGif", CacheGif:create(resource("res/gif/bounce.gif"))},
        {"InstantGif", InstantGif:create(resource("res/gif/wheel.gif"))},
    }
    for i, entry in ipairs(players) do
        local name, gif = entry[1], entry[2]
        local x = width * i / 3
        if gif then
            gif:setScale(SCALE)
            gif:setPosition(x, height / 2)
            layer:addChild(gif)
            caption(layer, name, x, height / 2 - 64 * SCALE / 2 - 20)
        else
            print("gif screen: " .. name .. " could not load its file")
        end
    end

    display.backSquare(layer, back)
    return layer
end

return screen

-- Content update. The screen asks the server named by the environment variable QV_UPDATE_URL for "version.txt"
-- and, when it differs from the installed version, downloads and installs "package.zip" with a progress bar; then it
-- shows the text the package brought. tools/serve-showcase-update serves such a folder on loopback. Without a server
-- the updater reports "errorNetwork", which the screen shows. A tap on the white square in the top-left corner goes
-- back to the menu; a tap anywhere else checks again.
local display = require("qv.display")

local NEWS = "res/update/news.txt"
local NOBODY = "http://127.0.0.1:9"  -- the discard port: nothing answers there

local screen = {title = "Content update", colour = {240, 180, 60}}

local function readText(name)
    local path = CCFileUtils:sharedFileUtils():fullPathForFilename(name)
    local file = io.open(path, "rb")
    if not file then return nil end
    local text = file:read("*a")
    file:close()
    return text
end

-- The storage folder must exist before an update: the writable folder's "update/".
local function storagePath()
    local path = CCFileUtils:sharedFileUtils():getWritablePath() .. "update/"
    require("lfs").mkdir(path)
    return path
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)
    local base = os.getenv("QV_UPDATE_URL") or NOBODY

    local barWidth, barHeight = width * 0.6, 28
    local track = display.colorLayer({60, 70, 90}, barWidth, barHeight)
    track:setPosition((width - barWidth) / 2, height / 2 - barHeight / 2)
    layer:addChild(track)
    local fill = display.colorLayer({240, 180, 60}, barWidth, barHeight)
    fill:setScaleX(0)
    fill:setAnchorPoint(ccp(0, 0))
    track:addChild(fill)

    local status = CCLabelTTF:create("", "", 24)
    status:setPosition(width / 2, height / 2 + 60)
    layer:addChild(status)
    local news = CCLabelTTF:create(readText(NEWS) or "", "", 20)
    news:setPosition(width / 2, height / 2 - 70)
    layer:addChild(news)

    local manager = AssetsManagerEx:new_local(base .. "/package.zip", base .. "/version.txt", storagePath())
    manager:setConnectionTimeout(3)
    local installed = manager:getVersion()
    manager:registerScriptHandler(function(event)
        local percent = tonumber(event)
        if percent then
            fill:setScaleX(percent / 100)
            status:setString(string.format("downloading and unpacking: %d %%", percent))
        elseif event == "success" then
            fill:setScaleX(1)
            status:setString("installed version " .. manager:getVersion())
            CCFileUtils:sharedFileUtils():purgeCachedEntries()
            news:setString(readText(NEWS) or "")
        else
            status:setString(event)
        end
    end)

    local function check()
        fill:setScaleX(0)
        status:setString("asking " .. base .. " (installed: " .. (installed ~= "" and installed or "none") .. ")")
        if manager:checkUpdate() then manager:update() end
    end
    check()

    display.backSquare(layer, function()
        manager:StopThread()
        back()
    end, function() return "check" end, check)
    return layer
end

return screen

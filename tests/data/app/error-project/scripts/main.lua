-- The main script fails two calls deep, so the traceback has something to show.
local function checkLevel(level)
    error("level " .. level .. " is missing")
end

local function loadFirstLevel()
    checkLevel(1)
end

loadFirstLevel()

-- The showcase game: a menu with one bar per screen. A screen is one file, scripts/screens/<name>.lua, listed by
-- name in scripts/screens/init.lua; a screen may name the transition it opens with.
local qv = require("qv")
local screenNames = require("screens")

local screens = {}
for i, name in ipairs(screenNames) do
    screens[i] = require("screens." .. name)
end

local showMenu

local function open(index)
    local screen = screens[index]
    print("showcase: " .. screen.title)
    qv.display.show(screen.create(showMenu), screen.transition)
end

function showMenu()
    qv.display.show(qv.menu.create(screens, open))
end

showMenu()

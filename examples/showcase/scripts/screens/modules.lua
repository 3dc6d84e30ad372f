-- The script modules every game can require: scores kept in an SQLite file in the writable folder ("lsqlite3"),
-- read back as JSON ("cjson"), summed into a packed binary record ("pack") and compressed ("zlib"). A tap anywhere
-- adds a score; a tap on the white square in the top-left corner goes back to the menu.
local display = require("qv.display")
local sqlite3 = require("lsqlite3")
local cjson = require("cjson")
local zlib = require("zlib")
require("pack")

local BACK_SIZE = 48
local NAMES = {"Ada", "Lin", "Kai", "Mo", "Rui"}

local screen = {title = "Script modules", colour = {70, 140, 230}}

local function hex(bytes)
    return (bytes:gsub(".", function(c) return ("%02x"):format(c:byte()) end))
end

local function openScores()
    local path = CCFileUtils:sharedFileUtils():getWritablePath() .. "showcase_scores.db"
    local db = assert(sqlite3.open(path))
    assert(db:exec("CREATE TABLE IF NOT EXISTS scores(name TEXT, points INTEGER)") == sqlite3.OK, db:errmsg())
    return db
end

-- The board text and the summary text.
local function describe(db)
    local top, lines = {}, {}
    for row in db:nrows("SELECT name, points FROM scores ORDER BY points DESC, rowid LIMIT 5") do
        top[#top + 1] = row
        lines[#lines + 1] = ("%d. %s  %d"):format(#top, row.name, row.points)
    end
    local count, total = 0, 0
    for c, t in db:urows("SELECT count(*), coalesce(sum(points), 0) FROM scores") do count, total = c, t end
    local json = cjson.encode(top)
    local record = string.pack(">Hi", count, total)
    local _, back = string.unpack(record, ">H")
    assert(back == count)
    local deflated = zlib.deflate()(json, "finish")
    assert(zlib.inflate()(deflated) == json)
    local board = #lines > 0 and table.concat(lines, "\n") or "no scores yet: tap to add one"
    return board, ("%d scores, %d points, record %s\nJSON %d bytes, deflated %d"):format(
        count, total, hex(record), #json, #deflated)
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({24, 28, 40}, width, height)
    local db = openScores()
    local insert = db:prepare("INSERT INTO scores(name, points) VALUES(?, ?)")

    local board = CCLabelTTF:create("", "", 30)
    board:setPosition(width / 2, height * 0.6)
    layer:addChild(board)
    local summary = CCLabelTTF:create("", "", 20)
    summary:setPosition(width / 2, height * 0.2)
    layer:addChild(summary)
    local backButton = display.colorLayer({255, 255, 255, 220}, BACK_SIZE, BACK_SIZE)
    backButton:setPosition(8, height - BACK_SIZE - 8)
    layer:addChild(backButton, 1)

    local function refresh()
        local boardText, summaryText = describe(db)
        board:setString(boardText)
        summary:setString(summaryText)
        print("modules: " .. summaryText:gsub("\n", "; "))
    end

    local function addScore()
        local count = 0
        for c in db:urows("SELECT count(*) FROM scores") do count = c end
        assert(insert:bind_values(NAMES[count % #NAMES + 1], (count * 37) % 100 + 1) == sqlite3.OK)
        assert(insert:step() == sqlite3.DONE, db:errmsg())
        insert:reset()
        refresh()
    end

    refresh()
    display.onTap(layer, function(x, y)
        if x <= BACK_SIZE + 16 and y >= height - BACK_SIZE - 16 then return "back" end
        return "add"
    end, function(key)
        if key == "add" then return addScore() end
        insert:finalize()
        db:close()
        back()
    end)
    return layer
end

return screen

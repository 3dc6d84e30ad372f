-- The script modules every game can require: scores kept in an SQLite file in the writable folder ("lsqlite3"),
-- read back as JSON ("cjson"), summed into a packed binary record ("pack") and compressed ("zlib"). Beside them the
-- native utilities: each tap writes a note file and reads it back (FileUtils), the clock runs with milliseconds
-- (DateTimeUtils) and the colour under the finger is read back from the screen (NodeUtils, split with GlUtils' bit
-- operations) into the swatch at the top right. A tap anywhere adds a score; a tap on the white square in the top-left
-- corner goes back to the menu.
local display = require("qv.display")
local sqlite3 = require("lsqlite3")
local cjson = require("cjson")
local zlib = require("zlib")
require("pack")

local BACK_SIZE = 48
local NAMES = {"Ada", "Lin", "Kai", "Mo", "Rui"}
local SWATCHES = {{230, 60, 60}, {240, 170, 40}, {250, 230, 80}, {80, 200, 110}, {70, 140, 230}, {160, 90, 210}}
local SWATCH_SIZE = 40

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

-- The four bytes of a packed colour (red in the lowest byte).
local function channels(packed)
    return GlUtils:bitAnd(packed, 0xFF), GlUtils:bitAnd(packed, 0xFF00) / 0x100,
        GlUtils:bitAnd(packed, 0xFF0000) / 0x10000, math.floor(packed / 0x1000000)
end

-- The colour strip to point at, the swatch that shows the colour read back and the utilities' text line.
local function addUtilities(layer, width, height)
    for i, colour in ipairs(SWATCHES) do
        local square = display.colorLayer(colour, SWATCH_SIZE, SWATCH_SIZE)
        square:setPosition(BACK_SIZE + 16 + (i - 1) * (SWATCH_SIZE + 8), height - SWATCH_SIZE - 12)
        layer:addChild(square)
    end
    local frame = display.colorLayer({255, 255, 255}, SWATCH_SIZE * 2 + 4, SWATCH_SIZE + 4)
    frame:setPosition(width - SWATCH_SIZE * 2 - 14, height - SWATCH_SIZE - 14)
    layer:addChild(frame)
    local swatch = display.colorLayer({0, 0, 0}, SWATCH_SIZE * 2, SWATCH_SIZE)
    swatch:setPosition(2, 2)
    frame:addChild(swatch)
    local text = CCLabelTTF:create("", "", 18)
    text:setPosition(width / 2, height * 0.36)
    layer:addChild(text)
    local clock = CCLabelTTF:create("", "", 18)
    clock:setPosition(width / 2, height * 0.31)
    layer:addChild(clock)
    clock:scheduleUpdateWithPriorityLua(function()
        local now = DateTimeUtils:tick()
        clock:setString(("%s.%03d UTC (%d s since 1970)"):format(os.date("!%H:%M:%S", math.floor(now)),
                                                               math.floor(now % 1 * 1000), math.floor(now)))
    end, 0)
    local note = CCFileUtils:sharedFileUtils():getWritablePath() .. "showcase_note.txt"
    local taps = 0
    return function(x, y)
        taps = taps + 1
        local ok = FileUtils:writeStringToFile(("tap %d, id %s"):format(taps, UniqueUtils:newGUID():sub(1, 8)), note)
        local file = ok and io.open(note, "rb")
        local readBack = file and file:read("*a") or "(not written)"
        if file then file:close() end
        local r, g, b, a = channels(NodeUtils:getPixelColorAtScreenLocation(ccp(x, y)))
        swatch:setColor(ccc3(r, g, b))
        text:setString(("note file: \"%s\"   colour at %d,%d: %d %d %d %d"):format(readBack, x, y, r, g, b, a))
    end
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
    local pointAt = addUtilities(layer, width, height)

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
    local tapX, tapY = 0, 0
    display.backSquare(layer, function()
        insert:finalize()
        db:close()
        back()
    end, function(x, y)
        tapX, tapY = x, y
        return "add"
    end, function()
        pointAt(tapX, tapY)
        addScore()
    end)
    return layer
end

return screen

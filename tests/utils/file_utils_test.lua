-- The file, time, image and identity utilities from scripts.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
local zips = here .. "../data/utils/"

local function scratch(name)
    return CCFileUtils:sharedFileUtils():getWritablePath() .. name
end

local function read(path)
    local file = io.open(path, "rb")
    if not file then return nil end
    local content = file:read("*a")
    file:close()
    return content
end

t.case("paths are spliced with one slash", function()
    local cases = {
        { "a/", "/b", "a/b" }, { "a", "b", "a/b" }, { "", "b", "/b" }, { "a", "", "a/" },
        { "a//", "//b", "a///b" }, { "/", "/", "/" },
    }
    for _, case in ipairs(cases) do
        t.assert_eq(FileUtils:splicePath(case[1], case[2]), case[3], case[1] .. " + " .. case[2])
    end
end)

t.case("texts are written whole, replaced or appended", function()
    local path = scratch("note.txt")
    local ok, content, written = FileUtils:writeStringToFile("0123456789", path)
    t.assert_true(ok)
    t.assert_eq(content, "0123456789")
    t.assert_eq(written, path)
    t.assert_true(FileUtils:writeStringToFile("abcdefghij", path, true))
    t.assert_eq(read(path), "0123456789abcdefghij")
    t.assert_true(FileUtils:writeStringToFile("new", path, false))
    t.assert_eq(read(path), "new")

    local binary = "\0\1\2\0\255"
    t.assert_true(FileUtils:writeStringToFile(binary, path))
    t.assert_eq(read(path), binary, "NUL bytes are written too")

    t.assert_false(FileUtils:writeStringToFile("x", scratch("missing-folder/note.txt")))
    t.assert_false(FileUtils:writeStringToFile("x", "/dev/full"), "a full disk shows when the file is closed")
    t.expect_error(function() FileUtils:writeStringToFile(nil, path) end, "writeStringToFile")
end)

t.case("files are found, renamed and removed", function()
    local a, b = scratch("a.txt"), scratch("b.txt")
    t.assert_false(FileUtils:fileExists(a))
    FileUtils:writeStringToFile("a", a)
    t.assert_true(FileUtils:fileExists(a))
    t.assert_true(FileUtils:fileExists(scratch("")), "a folder exists too")
    t.assert_true(FileUtils:renameFile(a, b))
    t.assert_false(FileUtils:fileExists(a))
    t.assert_eq(read(b), "a")
    t.assert_false(FileUtils:renameFile(a, b), "the old name is gone")
    t.assert_true(FileUtils:removeFile(b))
    t.assert_false(FileUtils:removeFile(b))
    t.assert_false(FileUtils:fileExists(b))
end)

t.case("folders are made up to the last slash", function()
    local cases = {
        { "x/y/", "x/y", true }, { "x/y/", "x/y", true }, { "p/q/r.txt", "p/q", true }, { "single.txt", nil, true },
    }
    for _, case in ipairs(cases) do
        t.assert_eq(FileUtils:createDirectory(scratch(case[1])), case[3], case[1])
        if case[2] then t.assert_true(FileUtils:fileExists(scratch(case[2])), case[2]) end
    end
    t.assert_false(FileUtils:fileExists(scratch("p/q/r.txt")), "the last part is not made")
    t.assert_false(FileUtils:fileExists(scratch("single.txt")))

    FileUtils:writeStringToFile("in the way", scratch("file"))
    t.assert_false(FileUtils:createDirectory(scratch("file/below/")), "a file where a folder should be")
end)

t.case("archives unpack their folders and files", function()
    local out = scratch("out")
    t.assert_true(FileUtils:uncompressZipFile(zips .. "folders.zip", out))
    t.assert_eq(read(out .. "/d/f.txt"), "hello")
    t.assert_eq(read(out .. "/d/e/g.bin"), "\0\1\2\255")
    t.assert_true(FileUtils:uncompressZipFile(zips .. "folders.zip", out .. "/"), "again, into a folder given with /")

    t.assert_false(FileUtils:uncompressZipFile(zips .. "no-folder-entry.zip", scratch("fresh")))
    t.assert_true(FileUtils:uncompressZipFile(zips .. "no-folder-entry.zip", out), "d exists already")
    t.assert_false(FileUtils:uncompressZipFile(zips .. "missing.zip", out))
    t.assert_false(FileUtils:uncompressZipFile(here .. "file_utils_test.lua", out), "not an archive")
end)

t.case("hostile and damaged entries are refused", function()
    local cases = {
        { "parent.zip", "escaped.txt" }, { "parent-inside.zip", "escaped.txt" }, { "rooted.zip" },
        { "name-512.zip" }, { "name-600.zip" }, { "damaged.zip" },
    }
    for _, case in ipairs(cases) do
        local out = scratch("in/" .. case[1])
        FileUtils:createDirectory(out .. "/")
        t.assert_false(FileUtils:uncompressZipFile(zips .. case[1], out), case[1])
        if case[2] then
            t.assert_false(FileUtils:fileExists(scratch("in/" .. case[2])), case[1] .. " wrote outside its folder")
            t.assert_false(FileUtils:fileExists(scratch(case[2])), case[1] .. " wrote outside its folder")
        end
    end
    t.assert_false(FileUtils:fileExists("/qv-rooted-entry.txt"))
    t.assert_eq(read(scratch("in/parent.zip/ok.txt")), "ok", "entries before the fault stay")
end)

t.case("the clock has sub-second resolution", function()
    local first = DateTimeUtils:tick()
    t.assert_true(first > 1.6e9, "seconds since 1970")
    local ms = DateTimeUtils:millisecond()
    local later, laterMs
    repeat
        later, laterMs = DateTimeUtils:tick(), DateTimeUtils:millisecond()
    until later - first >= 0.02
    t.assert_true(later - first < 1, "fractions of a second")
    t.assert_true(later ~= math.floor(later) or first ~= math.floor(first))
    local elapsed = laterMs - ms
    t.assert_true(elapsed >= 19 and elapsed < 1000, "milliseconds follow the clock: " .. elapsed)
end)

t.case("identifiers are random and well formed", function()
    local seen = {}
    for _ = 1, 50 do
        local id = UniqueUtils:newGUID()
        local form = "^%x%x%x%x%x%x%x%x%-%x%x%x%x%-4%x%x%x%-[89ab]%x%x%x%-%x%x%x%x%x%x%x%x%x%x%x%x$"
        t.assert_true(id:match(form) ~= nil, id)
        t.assert_eq(id, id:lower())
        t.assert_true(not seen[id], "repeated " .. id)
        seen[id] = true
    end
end)

t.case("image pixels are read from 1, and as zero outside", function()
    local image = CCImage:create()
    t.assert_true(image:initWithImageFile(here .. "../data/utils/pixels-3x2.png"))
    local cases = {
        { 1, 1, 0xFF0000FF }, { 2, 1, 0xFF00FF00 }, { 3, 1, 0xFFFF0000 }, { 1, 2, 0xFFFFFFFF }, { 3, 2, 0xFF808080 },
        { 2.9, 1.99, 0xFF00FF00 }, { 0, 1, 0 }, { 1, 0, 0 }, { 4, 1, 0 }, { 1, 3, 0 }, { -1, -1, 0 }, { 0.5, 1, 0 },
        { 1e30, 1, 0 }, { 0 / 0, 1, 0 },
    }
    for _, case in ipairs(cases) do
        t.assert_eq(ImageUtils:getColor4B(image, case[1], case[2]), case[3], case[1] .. "," .. case[2])
    end
    local blue = ImageUtils:getColor4F(image, 3, 1)
    t.assert_list({ blue.r, blue.g, blue.b, blue.a }, { 0, 0, 1, 1 })
    local outside = ImageUtils:getColor4F(image, 4, 2)
    t.assert_list({ outside.r, outside.g, outside.b, outside.a }, { 0, 0, 0, 0 })
    t.assert_eq(ImageUtils:getColor4B(nil, 1, 1), 0)

    local data = ImageUtils:getImageData(image)
    local bytes = {}
    for i = 0, 7 do bytes[#bytes + 1] = ImageUtils:getImageBit(data, i) end
    t.assert_list(bytes, { 255, 0, 0, 255, 0, 255, 0, 255 })
    t.assert_eq(ImageUtils:getImageBit(data, 3 * 2 * 4 - 1), 255, "the last byte")
    t.assert_eq(ImageUtils:getImageBit(data, 3 * 2 * 4), 0, "one past the buffer")
    t.assert_eq(ImageUtils:getImageBit(data, -1), 0)
end)

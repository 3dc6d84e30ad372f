-- The assertion helper of the Lua tests (see tests/support/LuaTestRunner.h). Every check raises an error at the
-- caller's line when it fails, which fails the case.

local M = { names = {}, bodies = {} }

function M.case(name, body)
    if type(name) ~= "string" or type(body) ~= "function" then
        error("qvtest.case(name, function) expects a name and a function", 2)
    end
    if M.bodies[name] then error("the case '" .. name .. "' is declared twice", 2) end
    M.names[#M.names + 1] = name
    M.bodies[name] = body
end

local function describe(value)
    if type(value) == "string" then return string.format("%q", value) end
    return tostring(value)
end

local function fail(message, text, level)
    if message then text = message .. ": " .. text end
    error(text, level + 1)
end

-- Plain equality (==), so two script values are equal when they are the same native object.
function M.assert_eq(actual, expected, message)
    if actual ~= expected then
        fail(message, "expected " .. describe(expected) .. ", got " .. describe(actual), 2)
    end
end

function M.assert_near(actual, expected, tolerance, message)
    tolerance = tolerance or 1e-4
    if type(actual) ~= "number" or math.abs(actual - expected) > tolerance then
        fail(message, "expected " .. describe(expected) .. " within " .. tolerance .. ", got " .. describe(actual), 2)
    end
end

function M.assert_true(value, message)
    if not value then fail(message, "expected a true value, got " .. describe(value), 2) end
end

function M.assert_false(value, message)
    if value then fail(message, "expected a false value, got " .. describe(value), 2) end
end

-- Lists compared item by item with ==.
function M.assert_list(actual, expected, message)
    local function show(list)
        local parts = {}
        for i = 1, #list do parts[i] = describe(list[i]) end
        return "{" .. table.concat(parts, ", ") .. "}"
    end
    local same = type(actual) == "table" and #actual == #expected
    if same then
        for i = 1, #expected do
            if actual[i] ~= expected[i] then same = false end
        end
    end
    if not same then
        fail(message, "expected " .. show(expected) .. ", got " .. (type(actual) == "table" and show(actual) or
                                                                    describe(actual)), 2)
    end
end

-- Calls fn and expects it to raise an error whose message contains text (plain search); returns the message.
function M.expect_error(fn, text, message)
    local ok, err = pcall(fn)
    if ok then fail(message, "expected an error containing " .. describe(text) .. ", none was raised", 2) end
    err = tostring(err)
    if text and not string.find(err, text, 1, true) then
        fail(message, "expected an error containing " .. describe(text) .. ", got " .. describe(err), 2)
    end
    return err
end

-- Runs the director's frame loop n times (the runner provides it; the delta is 1/60 s).
function M.frames(n)
    M.runFrames(n or 1)
end

-- Puts node in a new scene that the director runs and lets one frame pass, so that the node is running; gives node.
function M.running(node)
    local scene = CCScene:create()
    scene:addChild(node)
    CCDirector:sharedDirector():runWithScene(scene)
    M.frames(1)
    return node
end

-- Queues one phase of finger 0 at (x, y) in GL points on the director's touch input and runs frames (default 1).
function M.touch(phase, x, y, frames)
    CCDirector:sharedDirector():getTouchInput():queueTouchGL(phase, 0, x, y)
    M.frames(frames or 1)
end

-- A weak reference to fn, to see whether the handler registry still holds it: collected(ref) is true once a full
-- collection has freed it.
function M.weakly(fn)
    return setmetatable({ fn }, { __mode = "v" })
end

function M.collected(ref)
    collectgarbage("collect")
    collectgarbage("collect")
    return ref[1] == nil
end

return M

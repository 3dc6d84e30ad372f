-- Script lines that used to corrupt memory or end the player: each must be a script error or a safe no-op.
local t = require "qvtest"

t.case("a request body is never read past its string", function()
    local request = CCHttpRequest:create()
    request:setRequestData("abc")
    t.assert_eq(request:getRequestDataSize(), 3)
    request:setRequestData("a\0bc", 2)
    t.assert_eq(request:getRequestDataSize(), 2)
    request:setRequestData("abc", 0)
    t.assert_eq(request:getRequestDataSize(), 0)
    for _, length in ipairs({ 4, 4096, 1000000, -1, 0 / 0 }) do
        t.expect_error(function() request:setRequestData("abc", length) end, "the length is outside the data")
    end
    t.expect_error(function() request:setRequestData(nil, 1) end, "error in function 'setRequestData'")
end)

-- What the effect script tests share: the test picture, and a way to run a body with the project's resources
-- (res/plg/effect) on the search path.
local fixture = {}

local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
local root = here .. "../../../"
fixture.picture = here .. "../../data/effect/quadrants.png"

function fixture.withResources(body)
    CCFileUtils:sharedFileUtils():addSearchPath(root)
    local ok, err = pcall(body)
    CCFileUtils:sharedFileUtils():removeSearchPath(root)
    if not ok then error(err, 0) end
end

return fixture

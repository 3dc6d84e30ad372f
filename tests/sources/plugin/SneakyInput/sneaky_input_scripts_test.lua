-- The joystick and the buttons driven by touches replayed through the director's input, as a game polls them.
local t = require "qvtest"

local BEGAN, MOVED, ENDED = 0, 1, 2
local CX, CY = 100, 100 -- every joystick and button sits here, in GL points

local function touch(phase, dx, dy)
    CCDirector:sharedDirector():getTouchInput():queueTouchGL(phase, 1, CX + dx, CY + dy)
    t.frames(1)
end

-- A joystick of radius 64 centred on (CX, CY), running in a scene.
local function joystick()
    local stick = SneakyJoystick:createWithRect(CCRectMake(CX, CY, 128, 128))
    t.running(stick)
    return stick
end

-- Rounded for reading; -0 reads as 0.
local function state(stick)
    local p, v = stick:getStickPosition(), stick:getVelocity()
    local text = string.format("stick %.1f %.1f velocity %.3f %.3f degrees %.1f", p.x, p.y, v.x, v.y,
                               stick:getDegrees())
    return (text:gsub("%-(0%.0+)%f[^%d]", "%1"))
end

local function sprite(w, h)
    return CCSprite:createWithTexture(CCRenderTexture:create(w, h):getTexture())
end

t.case("a joystick takes touches inside its radius and stops the stick at the rim", function()
    local stick = joystick()
    t.assert_eq(stick:getJoystickRadius(), 64)
    t.assert_eq(stick:getThumbRadius(), 32)
    t.assert_eq(stick:getPriority(), -256)
    touch(BEGAN, 128, 0)
    touch(MOVED, 30, 0)
    t.assert_eq(state(stick), "stick 0.0 0.0 velocity 0.000 0.000 degrees 0.0", "a touch outside is not taken")
    touch(ENDED, 30, 0)

    touch(BEGAN, 10, 0)
    t.assert_eq(state(stick), "stick 10.0 0.0 velocity 0.156 0.000 degrees 0.0")
    touch(MOVED, 128, 0)
    t.assert_eq(state(stick), "stick 64.0 0.0 velocity 1.000 0.000 degrees 0.0")
    touch(MOVED, -30, -40)
    t.assert_eq(state(stick), "stick -30.0 -40.0 velocity -0.469 -0.625 degrees 233.1", "angles run from 0 to 360")
    touch(ENDED, -30, -40)
    t.assert_eq(state(stick), "stick 0.0 0.0 velocity 0.000 0.000 degrees 0.0", "auto-centre brings it back")

    stick:setAutoCenter(false)
    touch(BEGAN, 10, 0)
    touch(MOVED, 0, 32)
    touch(ENDED, 0, 32)
    t.assert_eq(state(stick), "stick 0.0 32.0 velocity 0.000 0.500 degrees 90.0", "without it the stick stays")
end)

t.case("a D-pad snaps to its directions and rests inside its dead zone", function()
    local stick = joystick()
    stick:setIsDPad(true)
    t.assert_true(stick:getHasDeadzone())
    t.assert_eq(stick:getDeadRadius(), 10)
    local cases = {
        -- directions, finger offset, expected state
        {4, {30, 35}, "stick 0.0 64.0 velocity 0.000 1.000 degrees 90.0"},
        {4, {35, 30}, "stick 64.0 0.0 velocity 1.000 0.000 degrees 0.0"},
        {4, {5, 5}, "stick 5.0 5.0 velocity 0.000 0.000 degrees 0.0"}, -- inside the dead radius
        {8, {40, 20}, "stick 45.3 45.3 velocity 0.707 0.707 degrees 45.0"}, -- 26.6 degrees rounds up to 45
        {8, {40, 10}, "stick 64.0 0.0 velocity 1.000 0.000 degrees 0.0"}, -- 14 degrees rounds down
        {7, {20, 25}, "stick 39.9 50.0 velocity 0.623 0.782 degrees 51.4"}, -- one seventh of a turn, not 51
        {4, {10, -40}, "stick 0.0 -64.0 velocity 0.000 -1.000 degrees 270.0"},
    }
    for _, c in ipairs(cases) do
        stick:setNumberOfDirections(c[1])
        touch(BEGAN, c[2][1], c[2][2])
        t.assert_eq(state(stick), c[3], c[1] .. " directions at " .. c[2][1] .. "," .. c[2][2])
        touch(ENDED, 0, 0)
    end
    stick:setNumberOfDirections(0)
    t.assert_eq(stick:getNumberOfDirections(), 4, "no directions would divide by zero")
    stick:setIsDPad(false)
    t.assert_true(stick:getHasDeadzone(), "turning the D-pad off changes nothing else")
end)

t.case("buttons: a tap, a toggle and a hold", function()
    local button = SneakyButton:createWithRect(CCRectMake(CX, CY, 64, 64))
    t.running(button)
    t.assert_near(button:getRateLimit(), 1 / 120)
    t.assert_eq(button:getRadius(), 32)

    touch(BEGAN, 40, 0)
    t.assert_false(button:getIsActive(), "outside the circle around the node's origin")
    touch(ENDED, 40, 0)
    touch(BEGAN, 20, 20)
    t.assert_true(button:getValue(), "a plain tap reads pressed")
    t.assert_true(button:getIsActive())
    t.frames(2)
    t.assert_false(button:getValue(), "then its limiter releases it")
    t.assert_false(button:getIsActive())
    touch(ENDED, 20, 20)

    button:setIsToggleable(true)
    local values = {}
    for i = 1, 3 do
        touch(BEGAN, 0, 0)
        touch(ENDED, 0, 0)
        values[i] = button:getValue()
    end
    t.assert_list(values, {true, false, true}, "each tap flips a toggle")

    button:setIsToggleable(false)
    button:setIsHoldable(true)
    touch(BEGAN, 0, 0)
    t.frames(3)
    t.assert_true(button:getValue(), "held")
    touch(MOVED, 30, 30)
    t.assert_false(button:getValue(), "outside the circle, inside its square, lets go")
    t.assert_false(button:getIsActive())
    touch(ENDED, 30, 30)
    touch(BEGAN, 0, 0)
    touch(ENDED, 0, 0)
    t.assert_false(button:getValue(), "released")
end)

t.case("a plain tap reads pressed for its rate limit", function()
    local button = SneakyButton:createWithRect(CCRectMake(CX, CY, 64, 64))
    t.running(button)
    for _, limit in ipairs({0.05, 0.25}) do
        button:setRateLimit(limit)
        local pressed = 0
        touch(BEGAN, 0, 0)
        for _ = 1, 30 do
            if button:getValue() then pressed = pressed + 1 end
            t.frames(1)
        end
        touch(ENDED, 0, 0)
        -- Frames of 1/60 s: the limiter's first frame starts its clock, so the press shows one frame more.
        t.assert_eq(pressed, math.floor(limit * 60 + 0.5) + 1, limit .. " s")
    end
end)

t.case("skins size the controls and show the button's state", function()
    local base = SneakyJoystickSkinnedBase:create()
    t.running(base)
    t.frames(2) -- nothing to move yet
    base:setBackgroundSprite(sprite(100, 100))
    base:setThumbSprite(sprite(30, 30))
    local stick = SneakyJoystick:createWithRect(CCRectMake(0, 0, 10, 10))
    base:setJoystick(stick)
    base:setJoystick(stick)
    t.assert_eq(stick:getJoystickRadius(), 50)
    t.assert_eq(stick:getThumbRadius(), 15)
    t.assert_eq(base:getContentSize().width, 100)
    base:setPosition(ccp(CX, CY))
    t.frames(1)
    touch(BEGAN, 0, 20)
    t.assert_eq(stick:getStickPosition().y, 20)
    t.frames(1)
    t.assert_eq(base:getThumbSprite():getPositionY(), 20, "the thumb follows the stick")
    touch(ENDED, 0, 20)

    local skin = SneakyButtonSkinnedBase:create()
    base:getParent():addChild(skin)
    base:removeFromParentAndCleanup(true)
    local default, pressed, active, disabled = sprite(40, 40), sprite(40, 40), sprite(40, 40), sprite(40, 40)
    skin:setDefaultSprite(default)
    skin:setDefaultSprite(default) -- the same sprite again keeps it
    skin:setPressSprite(pressed)
    skin:setActivatedSprite(active)
    skin:setDisabledSprite(disabled)
    local button = SneakyButton:createWithRect(CCRectMake(0, 0, 40, 40))
    skin:setButton(button)
    t.assert_eq(button:getRadius(), 20)
    t.assert_eq(tolua.type(skin:getChildren():lastObject()), "SneakyButton", "children keep their type")
    t.assert_eq(default:getParent(), skin)
    skin:setPosition(ccp(CX, CY))
    button:setIsToggleable(true)
    t.frames(1)
    t.assert_list({default:isVisible(), pressed:isVisible(), active:isVisible()}, {true, false, false})
    -- The skin shows a touch from the frame after it (its update runs before the frame's touches).
    touch(BEGAN, 0, 0)
    t.frames(1)
    t.assert_list({default:isVisible(), pressed:isVisible()}, {false, true}, "pressed")
    touch(ENDED, 0, 0)
    t.frames(1)
    t.assert_list({pressed:isVisible(), active:isVisible()}, {false, true}, "toggled on")
    button:setStatus(false)
    t.frames(1)
    t.assert_true(disabled:isVisible())
end)

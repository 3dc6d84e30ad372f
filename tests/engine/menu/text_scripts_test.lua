-- Labels, menus, clipping and parallax nodes built and driven from scripts.
local t = require "qvtest"

local function director() return CCDirector:sharedDirector() end

local function running(node)
    local scene = CCScene:create()
    scene:addChild(node)
    director():runWithScene(scene)
    t.frames(1)
    return node
end

t.case("labels of the three kinds", function()
    local ttf = CCLabelTTF:create("Hello", "", 20)
    t.assert_true(ttf:getContentSize().width > 0)
    local width = ttf:getContentSize().width
    ttf:setString("Hello, world")
    t.assert_true(ttf:getContentSize().width > width)
    t.assert_eq(ttf:getString(), "Hello, world")
    local boxed = CCLabelTTF:create("a b c d e f", "", 20, CCSizeMake(30, 0), kCCTextAlignmentCenter)
    t.assert_eq(boxed:getContentSize().width, 30)
    t.assert_true(boxed:getContentSize().height > ttf:getContentSize().height)
    t.assert_eq(CCLabelTTF:create("x", "", 0), nil)
    t.assert_eq(CCLabelBMFont:create("x", "no/such/font.fnt"), nil)
    t.assert_eq(CCLabelAtlas:create("12", "no/such/digits.png", 8, 16, 48), nil)
    t.assert_eq(CCLabelBMFont:create():getString(), "")
end)

t.case("a tap on a menu item calls its script handler with the item", function()
    local tapped = {}
    local item = CCMenuItemLabel:create(CCLabelTTF:create("Play", "", 24))
    item:setTag(5)
    item:registerScriptTapHandler(function(sender) tapped[#tapped + 1] = sender:getTag() end)
    local menu = CCMenu:createWithItem(item)
    menu:setPosition(ccp(0, 0))
    item:setPosition(ccp(100, 100))
    running(menu)
    t.assert_eq(menu:getTouchPriority(), kCCMenuHandlerPriority)

    local input = director():getTouchInput()
    input:queueTouchGL(kCCTouchBegan, 0, 100, 100)
    t.frames(1)
    t.assert_eq(menu:getState(), kCCMenuStateTrackingTouch)
    input:queueTouchGL(kCCTouchEnded, 0, 100, 100)
    t.frames(1)
    t.assert_list(tapped, {5})
    t.assert_eq(menu:getState(), kCCMenuStateWaiting)

    t.expect_error(function() item:registerScriptTapHandler("no function") end, "a function was expected")
end)

t.case("toggle items cycle and refuse items that belong elsewhere", function()
    local toggle = CCMenuItemToggle:create(CCMenuItem:create())
    toggle:addSubItem(CCMenuItem:create())
    toggle:activate()
    t.assert_eq(toggle:getSelectedIndex(), 1)
    local owned = CCMenuItem:create()
    CCNode:create():addChild(owned)
    t.expect_error(function() toggle:addSubItem(owned) end, "already has a parent")
end)

t.case("clipping and parallax nodes", function()
    local stencil = CCNode:create()
    local clip = CCClippingNode:create(stencil)
    clip:setInverted(true)
    clip:setAlphaThreshold(0.5)
    t.assert_true(clip:isInverted())
    t.assert_near(clip:getAlphaThreshold(), 0.5, 1e-6)
    t.assert_eq(clip:getChildrenCount(), 0)
    running(clip)
    t.assert_true(stencil:isRunning())

    local parallax = CCParallaxNode:create()
    local child = CCNode:create()
    parallax:addChild(child, 1, ccp(0.5, 0), ccp(10, 0))
    parallax:setPosition(ccp(100, 0))
    parallax:visit()
    t.assert_eq(parallax:getPosition().x + child:getPosition().x, 60)
    t.assert_eq(parallax:getParallaxArray():count(), 1)
    t.expect_error(function() parallax:addChild(child, 1, ccp(1, 1), ccp(0, 0)) end, "already has a parent")
    t.expect_error(function() parallax:addChild(CCNode:create(), -1, ccp(1, 1), ccp(0, 0)) end, "z-order")
end)
